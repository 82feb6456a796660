/*
 * Fills the text widgets of a shift's result: captions come from text ids and amounts from
 * integers run through `FormatNumber`, and the two calls write to separate widgets, so their order
 * is free.
 */
#include "game/company/ShiftFiguresPopup.h"

#include "game/core/GameManager.h"
#include "game/core/text/NumberFormat.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {

using widgets::SetText;

void ShiftFiguresPopup::ShowCaptions() {
    SetText(revenueText, TextIds::CarRevenue);
    SetText(fuelCostText, TextIds::GasCost);
    SetText(salaryCostText, TextIds::SalaryCost);
    SetText(profitText, TextIds::Profit);
    SetText(claimText, TextIds::Claim);
}

// The profit is shown as given, not derived from the other three.
void ShiftFiguresPopup::ShowFigures(int revenue, int fuelCost, int salaryCost, int profit) {
    SetText(revenueValueText, FormatNumber(revenue));
    SetText(fuelCostValueText, FormatNumber(fuelCost));
    SetText(salaryCostValueText, FormatNumber(salaryCost));
    SetText(profitValueText, FormatNumber(profit));
}

CompanyManager& ShiftFiguresPopup::Company() {
    return GameManager::Instance()->CompanyManager();
}

} // namespace fc
