/*
 * Shows the daily or the lifetime challenges as a list of rows and pays out a row's prize when it
 * is tapped. Start fetches the manager, subscribes to the daily reset and builds the daily tab. A
 * tab change, a claim or a reset then rebuilds the list from the current data instead of patching
 * single rows. A tap comes back through PerformClickActions, which tells the two kinds of row by
 * the object's name, while a tag component on the row says which challenge it is.
 */
#include "game/menus/ChallengesPopup.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/ChallengesPrizes.h"
#include "game/core/GameManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/ChallengeScript.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SourceModels.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

using widgets::SetColor;
using widgets::SetText;

constexpr std::string_view kDailyRowPrefix = "ChallengeDaily_";
constexpr std::string_view kLifetimeRowPrefix = "ChallengeLifetime_";
constexpr std::string_view kCountdown = "ShowRemainingTime";
/// What a countdown shows while no period runs.
constexpr std::string_view kNoTime = "00:00:00";

// Rounds the amount done to the nearest whole number, so 2.6 of 10 counts as 3 of 10.
std::string Progress(float done, int target) {
    return FormatNumber(std::llround(done)) + "/" + FormatNumber(target);
}

// Works for both kinds of challenge, since each has a `completed` state; callers name the type to
// get a function they can pass on.
bool IsReady(const auto& challenge) {
    return challenge.completed == ChallengeState::ReadyToClaim;
}

// A failed commit is logged and not reported back, so the caller carries on to its refresh either
// way.
void CommitClaim(RecordBatch& batch) {
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
}

} // namespace

ChallengesPopup::ChallengesPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("DailyButton", [this] { ShowTab(true); });
    OnClick("LifetimeButton", [this] { ShowTab(false); });
}

// The manager comes first because the subscription, the countdown and the daily list all read from
// it. The time manager must be set before StartCountdown, which shows the remaining time
// immediately.
void ChallengesPopup::Start() {
    GenericPopup::Start();
    challengesManager = GameManager::Instance()->ChallengesManager();
    challengesManager->onDailyChallengesReset.Add(this, &ChallengesPopup::ChallengesManager_onDailyChallengesReset);
    challengesTimeManager = challengesManager->savedChallengesTimeManager;
    StartCountdown();
    SetText(titleText, TextLoaderManager::GetText(TextIds::Milestones));
    SetText(dailyText, TextLoaderManager::GetText(TextIds::Daily));
    SetText(lifetimeText, TextLoaderManager::GetText(TextIds::Lifetime));
    SetButtonsState(true);
    RefreshChallenges(true);
    CheckForNotifications();
}

// The timer and the subscription both call into this popup, so they end with it. The manager is
// tested because Start may not have set it.
void ChallengesPopup::OnDestroy() {
    GenericPopup::OnDestroy();
    CancelInvoke(kCountdown);
    if (challengesManager)
        challengesManager->onDailyChallengesReset.Remove(this,
                                                         &ChallengesPopup::ChallengesManager_onDailyChallengesReset);
}

// The prefixes must match the names that RefreshChallenges gives to its rows. A button with
// neither prefix gets only the base class's handling.
void ChallengesPopup::PerformClickActions(GameObject& button, int id) {
    GenericPopup::PerformClickActions(button, id);
    const std::string_view name = button.Name();
    if (name.find(kDailyRowPrefix) != name.npos)
        ClaimDaily(button);
    else if (name.find(kLifetimeRowPrefix) != name.npos)
        ClaimLifetime(button);
}

// The place in the list is reset to the top before the refresh, because the refresh is what
// applies it. A claim saves the current place instead.
void ChallengesPopup::ShowTab(bool daily) {
    lastScrollbar = 1;
    SetButtonsState(daily);
    RefreshChallenges(daily);
    CheckForNotifications();
}

// Only recolours and records the choice; the caller rebuilds the list. The countdown takes the
// colour of the daily caption, as it belongs to that tab.
void ChallengesPopup::SetButtonsState(bool dailyIsActive) {
    dailyTabIsActive = dailyIsActive;
    if (dailyButtonImage)
        dailyButtonImage->SwitchState(dailyIsActive);
    if (lifetimeButtonImage)
        lifetimeButtonImage->SwitchState(!dailyIsActive);
    SetColor(dailyText, dailyIsActive ? activeColor : inactiveColor);
    SetColor(remainingTimeDailyChallenges, dailyIsActive ? activeColor : inactiveColor);
    SetColor(lifetimeText, dailyIsActive ? inactiveColor : activeColor);
}

// The copy is made from the hidden template, so it has to be switched on here. RefreshChallenges
// has already made sure that the template and the holder exist.
ChallengeScript& ChallengesPopup::NewRow(std::string name) {
    GameObject& row = Clone(challengeElement->Owner(), challengesHolder.Get());
    row.SetName(std::move(name));
    row.SetActive(true);
    return row.Require<ChallengeScript>();
}

void ChallengesPopup::RefreshChallenges(bool dailyIsActive) {
    if (!challengesHolder || !challengeElement)
        return;
    // Out of the list at once, gone at the end of the frame: the row being tapped may be among them.
    const std::vector<GameObject*> rows = challengesHolder->Children();
    // Starts at 1 to spare the template, which is child 0; without it no further row could be
    // cloned. The loop runs over its own list of the children, so it does not depend on the holder
    // while rows are taken out.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        rows[i]->SetActive(false);
        Destroy(rows[i]);
    }

    // The daily target is stored with the challenge itself, whereas the lifetime target further
    // down comes from the prize table.
    if (dailyIsActive) {
        for (const ChallengeDailyProperties& challenge : challengesManager->GetDailyChallanges()) {
            const DailyChallangesPrizes& row = ChallengesPrizes::GetDailyChallengeProperties(challenge.challengeName);
            ChallengeScript& script = NewRow(std::string(kDailyRowPrefix) + EnumName(challenge.challengeName));
            script.Initialize(TextLoaderManager::GetText(row.title), TextLoaderManager::GetText(row.description),
                              row.prize, Progress(challenge.numberDone, challenge.numberToBeDone),
                              TextLoaderManager::GetText(row.units), challenge.completed);
            // The claim reads the kind from this tag, so the row's name never has to be turned
            // back into an enum value.
            script.Owner().AddComponent<ChallengeDailyScript>().challengeName = challenge.challengeName;
        }
    } else {
        for (const ChallengeLifetimeProperties& challenge : GameStatus().GetLifetimeChallenges().lifetimeChallenges) {
            const LifetimeChallangesPrizes& row =
                ChallengesPrizes::GetLifetimeChallengeProperties(challenge.challengeName);
            ChallengeScript& script = NewRow(std::string(kLifetimeRowPrefix) + EnumName(challenge.challengeName));
            script.Initialize(TextLoaderManager::GetText(row.title), TextLoaderManager::GetText(row.description),
                              row.prize, Progress(challenge.numberDone, row.numberToBeDone),
                              TextLoaderManager::GetText(row.units), challenge.completed);
            script.Owner().AddComponent<ChallengeLifetimeScript>().challengeName = challenge.challengeName;
        }
    }
    // Comes last, so that the place is set on the list with its new rows.
    SetScroolRectDimmension();
}

void ChallengesPopup::SetScroolRectDimmension() {
    // The list's layout sizes the holder to its rows; only the place in it is ours to keep.
    if (scrollBar)
        scrollBar->SetNormalizedPosition(lastScrollbar);
}

// Both marks are worked out whichever tab is open, so a prize waiting on the other tab is
// announced too. An empty list turns its mark off.
void ChallengesPopup::CheckForNotifications() {
    if (dailyButtonNotificationImage)
        dailyButtonNotificationImage->SetActive(
            std::ranges::any_of(challengesManager->GetDailyChallanges(), IsReady<ChallengeDailyProperties>));
    if (lifetimeButtonNotificationImage)
        lifetimeButtonNotificationImage->SetActive(std::ranges::any_of(
            GameStatus().GetLifetimeChallenges().lifetimeChallenges, IsReady<ChallengeLifetimeProperties>));
}

// Cancelling first keeps a restart after a daily reset from leaving two timers running. The direct
// call fills the text without waiting for the timer's first turn.
void ChallengesPopup::StartCountdown() {
    CancelInvoke(kCountdown);
    InvokeRepeating(kCountdown, 0, kCountdownIntervalSeconds, [this] { ShowRemainingTime(); });
    ShowRemainingTime();
}

void ChallengesPopup::ShowRemainingTime() {
    SetText(remainingTimeDailyChallenges,
            challengesTimeManager ? challengesTimeManager->GetRemainingTime() : std::string(kNoTime));
}

void ChallengesPopup::ClaimDaily(GameObject& row) {
    const auto* tag = row.GetComponent<ChallengeDailyScript>();
    if (!tag)
        return;
    // The row is rebuilt below: everything needed of it is taken now.
    const ChallengesDailyEnum kind = tag->challengeName;
    // Read before the rebuild, which puts the list back at this place.
    if (scrollBar)
        lastScrollbar = scrollBar->NormalizedPosition();
    // The claim and its prize land together, so that a crash can neither lose the prize nor pay it twice.
    RecordBatch batch;
    // A refused change ends the claim before any money is added, so a row that cannot be claimed
    // pays nothing.
    if (!challengesManager->ChangeDailyChallangeState(kind, ChallengeState::Claimed))
        return;
    const int prize = ChallengesPrizes::GetChallengePrize(kind);
    // The prize counts towards both sums: with 1200 in hand and 9000 of all time, a prize of 500
    // makes 1700 and 9500.
    GameStatus().SetTotalMoney(GameStatus().TotalMoney() + prize);
    GameStatus().SetAllTimeMoney(GameStatus().AllTimeMoney() + prize);
    GameStatus().SaveGameStatus(false);
    // Must follow the state change and the save, so that both are part of what is committed.
    CommitClaim(batch);
    // The rebuilt row shows the claimed look and can no longer be pressed.
    RefreshChallenges(true);
    CheckForNotifications();
    FirebaseManager::SendSourceEvent(FirebaseChallengesModel("daily_challenge", EnumName(kind), prize));
}

void ChallengesPopup::ClaimLifetime(GameObject& row) {
    const auto* tag = row.GetComponent<ChallengeLifetimeScript>();
    if (!tag)
        return;
    // Copied out of the tag, because the refresh below discards the row that holds it.
    const ChallengesLifetimeEnum kind = tag->challengeName;
    if (scrollBar)
        lastScrollbar = scrollBar->NormalizedPosition();
    auto& list = GameStatus().GetLifetimeChallenges().lifetimeChallenges;
    const auto entry = std::ranges::find(list, kind, &ChallengeLifetimeProperties::challengeName);
    // The state is tested here, before the change, where the daily claim relies on the manager's
    // answer. An unknown kind or a prize already claimed leaves the money alone.
    if (entry == list.end() || entry->completed != ChallengeState::ReadyToClaim)
        return;
    // Opened only once the claim is certain, and ahead of the first change, so that the claim and
    // the money go into one commit.
    RecordBatch batch;
    GameStatus().ChangeLifetimeChallangeState(kind, ChallengeState::Claimed);
    const int prize = ChallengesPrizes::GetChallengePrize(kind);
    GameStatus().SetTotalMoney(GameStatus().TotalMoney() + prize);
    GameStatus().SetAllTimeMoney(GameStatus().AllTimeMoney() + prize);
    GameStatus().SaveGameStatus(false);
    CommitClaim(batch);
    RefreshChallenges(false);
    CheckForNotifications();
    FirebaseManager::SendSourceEvent(FirebaseChallengesModel("lifetime_challenge", EnumName(kind), prize));
}

// The time manager is fetched again, since the reset may have brought a new one, and the countdown
// starts over with it. The list is rebuilt only if the daily tab is open; otherwise the lifetime
// rows stay and ShowTab builds the daily ones later. The marks are renewed in both cases.
void ChallengesPopup::ChallengesManager_onDailyChallengesReset(const std::string& /*name*/) {
    challengesTimeManager = challengesManager->savedChallengesTimeManager;
    StartCountdown();
    if (dailyTabIsActive)
        RefreshChallenges(true);
    CheckForNotifications();
}

} // namespace fc
