#pragma once

#include "game/catalogue/CarName.h"
#include "game/company/ShiftFiguresPopup.h"

namespace fc {

namespace ui {
class Control;
class Image;
class Text;
} // namespace ui

/// The shift of the car in the garage: what it has earned so far, refreshed every second, and the claim, doubled for
/// a rewarded video. Either claim leads on to the company's statistics.
class ClaimShiftProfitPopup final : public ShiftFiguresPopup {
public:
    ClaimShiftProfitPopup();

    Ref<ui::Text> claimDoubleText;
    /// Optional: the share of the shift done, the time left of it, and the car's name.
    Ref<ui::Image> progressFill;
    Ref<ui::Text> remainingTimeText;
    Ref<ui::Text> carNameText;
    /// Optional: greyed out while no video is ready.
    Ref<ui::Control> claimRewardedButton;

    void Start() override;
    void UpdateValues();
    /// The car whose shift it shows: the one in the garage when it opened.
    CarName Car() const { return car; }

private:
    void Claim(bool rewarded);
    void VideoComplete();

    CarName car = kNoCarName;
    bool claimed = false;
};

} // namespace fc
