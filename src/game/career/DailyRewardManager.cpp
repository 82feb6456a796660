/*
 * Runs the daily reward's cycle between a timer and the saved game status. Init creates the timer,
 * whose callback ReadyToClaimDailyReward marks the prize claimable, and PrizeWasClaimed moves the
 * calendar on and restarts the wait. The flag readyToClaim keeps the repeated callbacks from
 * acting twice.
 */
#include "game/career/DailyRewardManager.h"

#include "game/career/NotificationManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/time/TimeManagerWrapper.h"

namespace fc {
namespace {

GameStatusTracker& GameStatus() {
    return GameManager::Instance()->GameStatus();
}

} // namespace

void DailyRewardManager::Init() {
    const auto ready = WhileAlive(this, [this](const std::string& name) { ReadyToClaimDailyReward(name); });
    dailyRewardTimeManager = GameManager::Instance()->TimeManagerWrapper().CreateNewTimeManager(
        std::string(timeName), timeForDailyReward, ready, true, false, false);
    const DayState state = GameStatus().DailyRewardStatus();
    // A saved ReadyToClaim is left as it is, so an unclaimed prize survives a restart.
    if (state == DayState::CurrentDay || state == DayState::FutureDay)
        GameStatus().SetDailyRewardStatus(DayState::CurrentDay);
    GameStatus().SaveGameStatus(false);
}

void DailyRewardManager::ReadyToClaimDailyReward(const std::string& name) {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop here until a claim clears it.
    if (std::exchange(readyToClaim, true))
        return;
    GameStatus().SetDailyRewardStatus(DayState::ReadyToClaim);
    GameStatus().SaveGameStatus(false);
    onDailyRewardReady.Raise(name);
}

void DailyRewardManager::PrizeWasClaimed() {
    GameStatusTracker& status = GameStatus();
    // The count runs from 0 to 11: a claim at 10 makes it 11, and one at 11 sets it back to 0 and
    // adds an iteration.
    if (status.DailyRewardClaimed() < maxNumberOfDailyReward - 1) {
        status.SetDailyRewardClaimed(status.DailyRewardClaimed() + 1);
    } else {
        status.SetDailyRewardClaimed(0);
        status.SetDailyRewardIteration(status.DailyRewardIteration() + 1);
    }
    readyToClaim = false;
    status.SetDailyRewardStatus(DayState::CurrentDay);
    if (dailyRewardTimeManager) {
        dailyRewardTimeManager->SaveTime(std::string(timeName));
        dailyRewardTimeManager->InitWriteInSave(false);
    }
    status.SaveGameStatus(false);
    GameManager::Instance()->NotificationManager().AddNotification(
        std::string(notificationId), TextLoaderManager::GetText("DailyRewardTitle"),
        TextLoaderManager::GetText("DailyRewardText"), timeForDailyReward);
}

} // namespace fc
