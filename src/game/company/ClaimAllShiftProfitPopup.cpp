#include "game/company/ClaimAllShiftProfitPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/outreach/FirebaseManager.h"

namespace fc {
namespace {

constexpr float kRefreshSeconds = 1;

void SetCaption(const Ref<ui::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

CompanyManager& Company() {
    return GameManager::Instance()->CompanyManager();
}

} // namespace

ClaimAllShiftProfitPopup::ClaimAllShiftProfitPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("ClaimButton", [this] {
        SendClaimAllEvent();
        ClosePopup();
        Company().ClaimTotalProfit(allCars);
    });
    OnClick("AllCarsButton", [this] {
        allCars = true;
        UpdateValues();
    });
    OnClick("FinishedCarsButton", [this] {
        allCars = false;
        UpdateValues();
    });
}

void ClaimAllShiftProfitPopup::Start() {
    GenericPopup::Start();
    SetCaption(selectedCarsText, TextLoaderManager::GetText(TextIds::Cars));
    SetCaption(revenueText, TextLoaderManager::GetText(TextIds::CarRevenue));
    SetCaption(fuelCostText, TextLoaderManager::GetText(TextIds::GasCost));
    SetCaption(salaryCostText, TextLoaderManager::GetText(TextIds::SalaryCost));
    SetCaption(profitText, TextLoaderManager::GetText(TextIds::Profit));
    SetCaption(allCarsText, TextLoaderManager::GetText(TextIds::AllCars));
    SetCaption(finishedCarsText, TextLoaderManager::GetText(TextIds::FinishedCars));
    SetCaption(claimText, TextLoaderManager::GetText(TextIds::Claim));
    InvokeRepeating("UpdateValues", 0, kRefreshSeconds, [this] { UpdateValues(); });
}

void ClaimAllShiftProfitPopup::UpdateValues() {
    const CompanyManager& company = Company();
    SetCaption(selectedCarsValueText, TextLoaderManager::GetText(allCars ? "AllShort" : "ShiftDone"));
    SetCaption(revenueValueText, std::to_string(company.CalculateCurrentTotalRevenue(allCars)));
    SetCaption(salaryCostValueText, std::to_string(company.CalculateCurrentTotalSalaries(allCars)));
    SetCaption(fuelCostValueText, std::to_string(company.CalculateCurrentTotalFuelCost(allCars)));
    SetCaption(profitValueText, std::to_string(company.CalculateCurrentTotalProfit(allCars)));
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
