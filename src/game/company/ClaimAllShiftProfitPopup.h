#pragma once

#include "game/company/ShiftFiguresPopup.h"

namespace fc {

class MyButton;
namespace ui {
class Control;
class Text;
} // namespace ui

/// The totals of the fleet's shifts, for every car at work or only for those back from their shifts, refreshed every
/// second, and one claim for all of them.
class ClaimAllShiftProfitPopup final : public ShiftFiguresPopup {
public:
    ClaimAllShiftProfitPopup();

    Ref<ui::Text> selectedCarsText, selectedCarsValueText;
    Ref<ui::Text> allCarsText, finishedCarsText;
    /// Optional: the two choices, lit to show which holds.
    Ref<MyButton> allCarsButton, finishedCarsButton;
    /// Optional: greyed out while there is nothing to claim.
    Ref<ui::Control> claimButton;
    /// Whether the totals and the claim cover every car at work, or only those whose shift has ended.
    bool allCars = true;

    void Start() override;
    void UpdateValues();
    void SendClaimAllEvent() const;
};

} // namespace fc
