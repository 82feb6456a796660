/*
 * Shows what one car's shift has earned so far and pays it out once. Start fixes the car and
 * starts a repeating UpdateValues, which reads progress and figures afresh from the company
 * manager. The plain button claims directly, while the rewarded one claims from the video's
 * callback, and both end in Claim. The claimed flag, shared by these paths, lets just the first
 * one pay before the statistics popup is loaded.
 */
#include "game/company/ClaimShiftProfitPopup.h"

#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageManager.h"
#include "game/menus/StatisticsPopup.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/AdsManager.h"

namespace fc {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr char kShiftOver[] = "00:00:00";

} // namespace

using widgets::SetText;

ClaimShiftProfitPopup::ClaimShiftProfitPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("ClaimButton", [this] { Claim(false); });
    OnClick("ClaimRewardedButton", [this] {
        // Once a claim has gone through, a video could add nothing, so none is started.
        if (!claimed)
            AdsManager::ShowRewardedVideo(this, [this] { VideoComplete(); });
    });
}

void ClaimShiftProfitPopup::Start() {
    ShiftFiguresPopup::Start();
    // Kept, so that whatever the garage shows meanwhile, the claim is for the car that it was opened for.
    if (const GarageManager* garage = GarageManager::Instance())
        car = garage->CurrentCar();
    ShowCaptions();
    SetText(claimDoubleText, TextLoaderManager::GetText("ClaimDouble"));
    SetText(carNameText, GeneralFunctions::AddSpaceInString(EnumName(car)));
    InvokeRepeating("UpdateValues", 0, kRefreshSeconds, [this] { UpdateValues(); });
}

void ClaimShiftProfitPopup::UpdateValues() {
    const CompanyManager& company = Company();
    const int index = ToInt(car);
    const float progress = company.GetProgress(index);
    ShowFigures(company.CalculateCarRevenue(index, progress), company.CalculateFuelCost(index, progress),
                company.CalculateSalary(index, progress), company.CalculateProfit(index, progress));
    if (progressFill)
        progressFill->fillAmount = progress;
    if (claimRewardedButton)
        claimRewardedButton->interactable = AdsManager::RewardedVideoAvailable();
    // A shift that is over has no timer, so the clock shows zeros while GetProgress gives 1 and
    // the figures above stand at their full amounts.
    const TimeManager* timer = company.TimeManagerOf(index);
    SetText(remainingTimeText, timer ? timer->GetRemainingTime() : kShiftOver);
}

void ClaimShiftProfitPopup::Claim(bool rewarded) {
    // The flag is tested and set in one step: a second click, or a video that completes after a
    // plain claim, stops here and is not paid.
    if (std::exchange(claimed, true))
        return;
    // The manager works out the progress again, so the pay may be slightly above the figures of
    // the last refresh. The last argument only tells analytics that this is not a claim of the
    // whole fleet.
    Company().ClaimProfit(ToInt(car), rewarded, false);
    // The balance behind shows the pay at once, under the statistics that come next.
    if (TopBarGarage* bar = GameObject::FindComponent<TopBarGarage>())
        bar->RefreshTopBar();
    StatisticsPopup::SetDefaultPanel(StatisticsPopup::kCompanyPanel);
    // In this popup's place: the loader closes it first, once.
    AssetsLoader().Load(EnumName(PopupNames::StatisticsPopup), nullptr);
}

void ClaimShiftProfitPopup::VideoComplete() {
    Claim(true);
}

} // namespace fc
