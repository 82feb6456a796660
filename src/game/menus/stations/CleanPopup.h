#pragma once

#include "game/menus/stations/StationPopup.h"

namespace fc {

namespace ui {
class Image;
}

/// The car wash's offer, for money or a video. The bay holds the car until it is answered: a wash lets the car go
/// once the foam has gone, closing the popup lets it go at once.
class CleanPopup final : public StationPopup {
public:
    Ref<ui::Text> cleanTitleText, descriptionText, cleanPrice, cleanText, cleanVideoText;
    /// The dirt, as its fill.
    Ref<ui::Image> dirtLevel;

    CleanPopup();
    void Start() override;

    int Price() const { return price; }

protected:
    void CloseButtonPressed() override;

private:
    /// Makes the car clean and answers the car wash.
    void Wash();

    int price = 0;
};

} // namespace fc
