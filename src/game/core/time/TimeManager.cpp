/*
 * Runs a countdown by comparing the wall clock with a start moment, so nothing is counted between
 * checks. Init stores the name, duration and callback before it loads the saved start, because the
 * routine launched from there may need them at once. The routine tests for expiry at a fixed
 * interval, cleans up, then calls back. The getters for the remaining time measure from the same
 * start.
 */
#include "game/core/time/TimeManager.h"

#include "engine/core/Fault.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/SavedTime.h"

#include <fmt/core.h>

namespace fc {
namespace {

constexpr float kCheckIntervalSeconds = 0.5f;
/// Keeps a day-long timer from reading 00:00:00 at the very moment it starts.
constexpr double kHeadStartSeconds = 1e-5;

GameStatusTracker& GameStatus() {
    return GameManager::Instance()->GameStatus();
}

} // namespace

void TimeManager::Init(std::string name, double duration, Callback callback, bool writeInSave, bool autoDestroy) {
    saveName = std::move(name);
    expireTime = duration;
    OnCompleteMethod = std::move(callback);
    // Without `writeInSave` this is the start, and Init launches no routine to watch for the end.
    savedTime = WallClock::Now();
    if (writeInSave)
        InitWriteInSave(autoDestroy);
}

void TimeManager::InitWriteInSave(bool autoDestroy) {
    savedTime = LoadTime(saveName);
    CheckIfTimeExpire(autoDestroy);
}

void TimeManager::CheckIfTimeExpire(bool autodestroy) {
    // Stops the former routine first; two running side by side would each call back.
    StopAllRoutines();
    StartRoutine(CountDown(autodestroy));
}

Routine TimeManager::CountDown(bool autodestroy) {
    while (true) {
        if (HasExpired()) {
            // Comes before the callback, so that with `autodestroy` a timer of the same name made
            // there stamps a new start instead of loading the expired one.
            TimeExipre(autodestroy);
            if (OnCompleteMethod)
                Guarded([this] { OnCompleteMethod(saveName); });
        }
        co_await Seconds{kCheckIntervalSeconds};
    }
}

bool TimeManager::HasExpired() const {
    const auto elapsed = static_cast<std::int64_t>(SubstractTime(savedTime) + kHeadStartSeconds);
    const auto duration = static_cast<std::int64_t>(expireTime);
    // Compares whole seconds: with a duration of 3, an elapsed 2.9 counts as 2 and 2 / 3 is 0,
    // while 3 / 3 is 1. A duration below one second truncates to 0, which never expires and must
    // not reach the division.
    return duration != 0 && elapsed / duration > 0;
}

void TimeManager::TimeExipre(bool autodestroy) {
    if (!autodestroy)
        return;
    GameStatus().DeleteTimeFromTimeHolder(saveName);
    GameStatus().SaveGameStatus(false);
    StopAllRoutines();
    // Out of sight at once, so that a successor of the same name can be made in this frame.
    Owner().SetActive(false);
    Destroy(&Owner());
}

bool TimeManager::CheckIfExistInSave() const {
    return GameStatus().CheckIfExistInTimeHolder(saveName);
}

void TimeManager::SaveTime(const std::string& name) {
    GameStatus().AddTimeToTimeHolder(name, FormatSerial(WallClock::Now()), FormatDuration(expireTime));
    GameStatus().SaveGameStatus(false);
}

DateTime TimeManager::LoadTime(const std::string& name) {
    if (const auto start = ParseSerial(GameStatus().GetValueFromKeyTimeHodler(name)))
        return *start;
    SaveTime(name);
    return WallClock::Now();
}

double TimeManager::GetRemainingTimeSpan() const {
    return SubstractTime(savedTime) - expireTime;
}

std::int64_t TimeManager::WholeSecondsFromEnd() const {
    // The span is negative while the timer runs, so the absolute value is the time left; past the
    // end it grows again as time since. A fresh timer of 86400 seconds comes to 86399, read as
    // "23:59:59" and 0 days.
    return static_cast<std::int64_t>(std::abs(GetRemainingTimeSpan() + kHeadStartSeconds));
}

std::string TimeManager::GetRemainingTime() const {
    const std::int64_t seconds = WholeSecondsFromEnd();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

int TimeManager::GetRemainingDays() const {
    return static_cast<int>(WholeSecondsFromEnd() / 3600 / 24);
}

int TimeManager::GetRemainingHours() const {
    return static_cast<int>(WholeSecondsFromEnd() / 3600 % 24);
}

int TimeManager::GetRemainingMinutes() const {
    return static_cast<int>(WholeSecondsFromEnd() / 60 % 60);
}

int TimeManager::GetRemainingSeconds() const {
    return static_cast<int>(WholeSecondsFromEnd() % 60);
}

double TimeManager::SubstractTime(DateTime oldTime) {
    return WallClock::Now() - oldTime;
}

} // namespace fc
