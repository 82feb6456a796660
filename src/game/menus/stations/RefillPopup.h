#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"
#include "game/menus/stations/StationPopup.h"

namespace fc {

namespace ui {
class Image;
}

/// Sells a full tank at a pump, or on the road once the tank has run dry: for money (on the road the car is then towed
/// to the nearest gas station), for coins or for a video (filled where it stands). Closed over an empty tank, it
/// leaves the level for the garage with a splash of fuel in the tank.
class RefillPopup final : public StationPopup {
public:
    Ref<ui::Text> refillTitleText, descriptionText, refillPrice, refillCoinsPrice, refillText, refillCoinsText,
        refillVideoText, descriptionRefillText, descriptionRefillCoinsText, descriptionRefillVideoText;
    Ref<ui::Image> descriptionImage;
    /// The level of the tank, as its fill.
    Ref<ui::Image> fuelLevel;
    ui::Sprite redIcon, whiteIcon;
    Color redColor, whiteColor;

    RefillPopup();
    void Start() override;
    void UpdatePopup(bool empty);

    int Price() const { return price; }
    int CoinsPrice() const { return priceCoins; }

protected:
    void CloseButtonPressed() override;

private:
    void Buy(bool withCoins);

    int price = 0;
    int priceCoins = 0;
    bool isEmpty = false;
};

} // namespace fc
