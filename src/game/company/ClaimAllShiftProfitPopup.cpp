/*
 * One flag, allCars, decides which cars the popup totals, claims for and reports to analytics. The
 * two choice buttons set it and call UpdateValues, which also runs every second so that the
 * figures follow the shifts.
 */
#include "game/company/ClaimAllShiftProfitPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/FirebaseManager.h"

namespace fc {
namespace {

constexpr float kRefreshSeconds = 1;

} // namespace

using widgets::SetText;

ClaimAllShiftProfitPopup::ClaimAllShiftProfitPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("ClaimButton", [this] {
        // Reported before the claim, while the popup is still open. The claim reads allCars after
        // ClosePopup, so the popup object must outlive that call.
        SendClaimAllEvent();
        ClosePopup();
        Company().ClaimTotalProfit(allCars);
    });
    OnClick("AllCarsButton", [this] {
        allCars = true;
        // Shows the new choice at once instead of at the next tick, up to a second later.
        UpdateValues();
    });
    OnClick("FinishedCarsButton", [this] {
        allCars = false;
        UpdateValues();
    });
}

void ClaimAllShiftProfitPopup::Start() {
    ShiftFiguresPopup::Start();
    ShowCaptions();
    SetText(selectedCarsText, TextIds::Cars);
    SetText(allCarsText, TextIds::AllCars);
    SetText(finishedCarsText, TextIds::FinishedCars);
    InvokeRepeating("UpdateValues", 0, kRefreshSeconds, [this] { UpdateValues(); });
}

void ClaimAllShiftProfitPopup::UpdateValues() {
    const CompanyManager& company = Company();
    SetText(selectedCarsValueText, TextLoaderManager::GetText(allCars ? "AllShort" : "ShiftDone"));
    ShowFigures(company.CalculateCurrentTotalRevenue(allCars), company.CalculateCurrentTotalFuelCost(allCars),
                company.CalculateCurrentTotalSalaries(allCars), company.CalculateCurrentTotalProfit(allCars));
    // Uses the same flag as the claim itself: with finished cars chosen and none back yet, the
    // button is disabled even if others are at work.
    if (claimButton)
        claimButton->interactable = company.NumberOfClaimableCars(allCars) > 0;
    if (allCarsButton)
        allCarsButton->SwitchState(allCars);
    if (finishedCarsButton)
        finishedCarsButton->SwitchState(!allCars);
}

void ClaimAllShiftProfitPopup::SendClaimAllEvent() const {
    FirebaseManager::SendCustomEvent("claim_all", {{"claim_cars_type", allCars ? "all_cars" : "finished_cars"}});
}

} // namespace fc
