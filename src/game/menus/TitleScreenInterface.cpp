/*
 * Runs the title screen, from its buttons and badges to the popups offered on arrival. `Start`
 * prepares the managers, links the top bar, fills the labels and badges and uses up a pending
 * interstitial. `MakeActions` then tries the one-off popups in order and stops at the first that
 * opens. When a popup closes, the labels and badges are read again, since a claim may have changed
 * them. The frame-rate probe lives only while this screen is uncovered: opening a popup or leaving
 * for another screen drops it.
 */
#include "game/menus/TitleScreenInterface.h"

#include "engine/core/Global.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/DailyRewardManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/FpsCounter.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageManager.h"
#include "game/menus/TopBarTitleScreen.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/AnalyticsManager.h"
#include "game/outreach/CrossPromo.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"

namespace fc {
namespace {

using widgets::SetText;

// Kept as a global and not in the screen, so that a value set from elsewhere lasts until the next
// title screen starts. It begins as true, so the first start of a run asks for an interstitial.
struct TitleState {
    bool showInterstitial = true;
};

constexpr float kInterstitialDelaySeconds = 1;
/// The id of the reminder that the daily reward is ready.
constexpr std::string_view kDailyRewardReminder = "DAILY_REWARD";
/// While the first rating popup has never been displayed, it comes after this many starts.
constexpr int kFirstRatingFrequency = 2;

/// A one-off popup of the arrival chain is offered only once its template exists.
bool CanOpen(PopupNames popup) {
    return Resources::Exists<Template>("Popups/" + EnumName(popup));
}

} // namespace

bool TitleScreenInterface::ShowInterstitial() {
    return Global<TitleState>().showInterstitial;
}

void TitleScreenInterface::SetShowInterstitial(bool show) {
    Global<TitleState>().showInterstitial = show;
}

TitleScreenInterface::TitleScreenInterface() {
    // This button and `GarageButton` open the same screen; the game type set here is what tells
    // the two apart.
    OnClick("CareerButton", [this] {
        LeaveFor(GUIInterfaceNames::GarageInterface);
        GameStatus().gameType = GameType::Career;
    });
    OnClick("GarageButton", [this] {
        LeaveFor(GUIInterfaceNames::GarageInterface);
        GameStatus().gameType = GameType::FreeRide;
    });
    OnClick("FreeRideButton", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("TitleScreen:FreeRide");
        // A car out on a shift is not there to be driven: the garage, which says so, offers another.
        const bool carAtWork = GameManager::Instance()->CompanyManager().IsAtWork(ToInt(CarDealer::ActiveCarName()));
        LeaveFor(carAtWork ? GUIInterfaceNames::GarageInterface : GUIInterfaceNames::SelectCityInterface);
        GameStatus().gameType = GameType::FreeRide;
    });
    OnClick("MultiplayerButton", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("TitleScreen:Multiplayer");
        GameStatus().gameType = GameType::Multiplayer;
        LeaveFor(GUIInterfaceNames::MultiplayerInterface);
    });
    OnClick("DailyRewardeButton", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("TitleScreen:DailyReward");
        OpenPopup(PopupNames::DailyRewardPopup);
    });
    OnClick("ChallengesButton", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("TitleScreen:Challenges");
        OpenPopup(PopupNames::ChallengesPopup);
    });
}

void TitleScreenInterface::Start() {
    GenericInterfaceController::Start();
    if (GarageManager* garage = GarageManager::Instance())
        garage->DeactivateGarageCamera();
    FirebaseSessionInformation::Current().Screen = "title_screen";
    SoundLoader().StopFxSounds();
    GameManager::Instance()->CompanyManager();
    GameManager::Instance()->DailyRewardManager().Init();
    if (backButton)
        backButton->SetActive(false);
    // Until this is set, the bar has no host to tell of the popups that it opens, and this screen
    // would neither drop its probe nor refresh when they close.
    if (topBar)
        topBar->connectedInterface = *this;
    RefreshUI();
    // Read and cleared in one step, so each request is used once. A later arrival asks again only
    // after `SetShowInterstitial(true)`.
    if (std::exchange(Global<TitleState>().showInterstitial, false))
        AdsManager::ShowInterstitialDelayed(kInterstitialDelaySeconds);
}

void TitleScreenInterface::RefreshUI() {
    SetText(careerText, TextIds::Career);
    SetText(freeRideText, TextIds::FreeRide);
    SetText(dailyRewardsText, TextIds::DailyRewards);
    SetText(challangesText, TextIds::Challenges);
    if (topBar)
        topBar->Refresh();
    CheckForNotifications();
    CheckForDailyRewards();
    SetText(multiplayerText, TextIds::Multiplayer);
}

void TitleScreenInterface::CheckForNotifications() {
    if (dailyRewardNotificationImage)
        dailyRewardNotificationImage->SetActive(GameStatus().DailyRewardStatus() == DayState::ReadyToClaim);
}

void TitleScreenInterface::CheckForDailyRewards() {
    if (!challengesNotificationImage)
        return;
    // One claimable challenge is enough for the badge, so the lifetime list is searched only when
    // none of the daily ones is ready.
    const auto ready = [](const auto& challenge) { return challenge.completed == ChallengeState::ReadyToClaim; };
    const bool waiting =
        std::ranges::any_of(GameManager::Instance()->ChallengesManager().GetDailyChallanges(), ready) ||
        std::ranges::any_of(GameStatus().GetLifetimeChallenges().lifetimeChallenges, ready);
    challengesNotificationImage->SetActive(waiting);
}

void TitleScreenInterface::StartFPSCounter() {
    // Repeated calls keep the running probe, so there is one at most.
    if (!fpsCounter) {
        fpsCounter = Owner().AddComponent<FpsCounter>();
        fpsCounter->Init();
    }
}

void TitleScreenInterface::DestroyFpsCounter() {
    if (fpsCounter)
        fpsCounter->DestroyInstance();
    // Cleared as well, so that `StartFPSCounter` can add a new probe later.
    fpsCounter = {};
}

void TitleScreenInterface::LeaveFor(GUIInterfaceNames screen) {
    DestroyFpsCounter();
    OpenScreen(screen);
}

// The bar is a controller with buttons of its own, so it has to be switched together with this
// screen; otherwise its buttons would keep their former state. `DisableButtons` mirrors this.
void TitleScreenInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    if (topBar)
        topBar->EnableButtons();
}

void TitleScreenInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
}

// Also reached for popups opened from the top bar, which passes them on. The probe is not
// restarted here: that is left to the end of the arrival chain.
void TitleScreenInterface::PopupIsActive(GenericPopup& popupScript) {
    GenericInterfaceController::PopupIsActive(popupScript);
    DestroyFpsCounter();
}

// Runs after any popup, whichever it was. The garage, if there is one, gets the current quality
// level again, as the settings popup is among those that can open over this screen.
void TitleScreenInterface::PopupWasClosed(const std::string& name) {
    GenericInterfaceController::PopupWasClosed(name);
    RefreshUI();
    if (GarageManager* garage = GarageManager::Instance())
        garage->ChangeQualitySettings(SettingsManager().QualityLevel(), false);
}

// The order of the calls is the order of priority. A step that returns true has opened its popup,
// and the later ones are not even evaluated, so their counters and flags stay as they were. For
// example, with no company founded and an update notice due, the company popup opens and the
// notice stays pending.
void TitleScreenInterface::MakeActions() {
    if (AskToFoundCompany() || ShowUpdateNotice() || AskForRating() || ShowCrossPromotion() || ShowRemindedReward())
        return;
    // Reached only when no popup was opened, so the probe measures the bare screen.
    if (SettingsManager().autoSet)
        StartFPSCounter();
    GenericInterfaceController::MakeActions();
}

// `std::exchange` returns the old flag while setting it: the first call passes and later ones on
// this screen object stop there. Once a company exists, the flag is not touched at all.
bool TitleScreenInterface::AskToFoundCompany() {
    // Over this screen, so that it takes no input meanwhile and the rest of the chain waits; once an arrival, so that
    // the player may put it off.
    if (CompanyManager::Data().CompanyCreated || std::exchange(companyAsked, true) ||
        !CanOpen(PopupNames::CompanyCreationPopup))
        return false;
    OpenPopup(PopupNames::CompanyCreationPopup);
    return true;
}

bool TitleScreenInterface::ShowUpdateNotice() {
    GameStatusTracker& status = GameStatus();
    if (!status.CanShowUpdatePopup() || !CanOpen(PopupNames::UpdateNewPopup))
        return false;
    // Recorded and saved before the popup opens, so that quitting while it is up does not bring
    // the notice back.
    status.SetUpdatePopupNumber(status.showUpdatePopup);
    status.SaveGameStatus(false);
    OpenPopup(PopupNames::UpdateNewPopup);
    return true;
}

bool TitleScreenInterface::AskForRating() {
    GameStatusTracker& status = GameStatus();
    if (status.RateSeen() || status.rateWasSeenThisSession || !CanOpen(PopupNames::RatePopup))
        return false;
    const int frequency =
        status.FirstRateUsPopup() ? kFirstRatingFrequency : GameStatusTracker::frequencyToShowRatePopup;
    // Whole-number division: with a frequency of 2, one entry gives 0 and the step passes, while
    // two entries give 1 and the popup opens. A larger count passes the test too, so an occasion
    // taken by an earlier step is not lost.
    if (status.NumberOfGameEntries() / frequency < 1)
        return false;
    // Blocks a second request in this session, while the count set back to zero makes the next one
    // wait for a full interval.
    status.rateWasSeenThisSession = true;
    status.SetNumberOfGameEntries(0);
    // Once the first one has been shown, the longer interval holds.
    status.SetFirstRateUsPopup(false);
    OpenPopup(PopupNames::RatePopup);
    return true;
}

bool TitleScreenInterface::ShowCrossPromotion() {
    CrossPromo& promo = *CrossPromo::Instance();
    if (!promo.IsReadyToShow() || !CanOpen(PopupNames::CrossPromoPopup))
        return false;
    promo.ShowCrossPromoPopup(this);
    return true;
}

bool TitleScreenInterface::ShowRemindedReward() {
    // Held by reference, so that clearing it below uses up the manager's own value; a copy would
    // let the next arrival open the popup again. It is cleared only after both tests have passed.
    std::string& reminder = GameManager::Instance()->NotificationManager().SessionNotification;
    if (reminder != kDailyRewardReminder || !CanOpen(PopupNames::DailyRewardPopup))
        return false;
    reminder.clear();
    GameManager::Instance()->Analytics().NewDesignEvent("TitleScreen:DailyReward");
    OpenPopup(PopupNames::DailyRewardPopup);
    return true;
}

} // namespace fc
