#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

class CompanyManager;
namespace ui {
class Text;
} // namespace ui

/// What the claim popups share: the four figures of a shift, each a caption and an amount, and the claim button's
/// caption.
class ShiftFiguresPopup : public GenericPopup {
public:
    Ref<ui::Text> revenueText, revenueValueText, fuelCostText, fuelCostValueText, salaryCostText, salaryCostValueText,
        profitText, profitValueText;
    Ref<ui::Text> claimText;

protected:
    /// The captions in the player's language.
    void ShowCaptions();
    void ShowFigures(int revenue, int fuelCost, int salaryCost, int profit);
    static CompanyManager& Company();
};

} // namespace fc
