#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/menus/stations/StationPopup.h"

namespace fc {

namespace ui {
class Image;
}

/// Sells a full repair, for money or a video; a broken-down car is then towed to the nearest car service. A repair
/// takes long enough for the hour to move on. Closed over a broken car, it leaves the level for the garage with a
/// little of the damage mended.
class RepairPopup final : public StationPopup {
public:
    Ref<ui::Text> repairTitleText, descriptionText, repairPrice, repairText, repairVideoText;
    Ref<ui::Image> descriptionImage;
    /// The damage, as its fill.
    Ref<ui::Image> damageLevel;
    ui::Sprite redIcon, whiteIcon;
    Color redColor, whiteColor;

    RepairPopup();
    void Start() override;
    void UpdatePopup(bool broken);
    void RepairCar();

    int Price() const { return price; }

protected:
    void CloseButtonPressed() override;

private:
    int price = 0;
    bool isBroken = false;
};

} // namespace fc
