/*
 * Runs an endless routine that waits out a delay, announces an ad and then shows it. OnCreate
 * picks the delay by game type and Start picks the routine, so OnCreate has to run first. Both
 * routines share LoadAndAnnounce, but the career one also holds its countdown back while a ride is
 * on.
 */
#include "game/outreach/GameplayIntestitialsHandler.h"

#include "engine/core/Time.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/outreach/AdsManager.h"

namespace fc {
namespace {

constexpr float kAnnouncementSeconds = 3;
constexpr float kPauseAfterAnnouncementSeconds = 0.3f;
constexpr float kPollSeconds = 0.2f;

} // namespace

void GameplayIntestitialsHandler::OnCreate() {
    gameType = GameManager::Instance()->GameStatus().gameType;
    const AdsManager::Delays& delays = AdsManager::InterstitialDelays();
    interstitialDelay = static_cast<float>(gameType == GameType::FreeRide ? delays.FreeRideInterstitialDelay
                                                                          : delays.CareerInterstitialDelay);
    // A multiplayer game has read the career delay above, but is turned away here whatever that
    // value is.
    if (gameType == GameType::Multiplayer || interstitialDelay < 0)
        DestroyImmediate(this);
}

void GameplayIntestitialsHandler::Start() {
    StartRoutine(gameType == GameType::Career ? RunCareer() : RunFreeRide());
}

Routine GameplayIntestitialsHandler::RunFreeRide() {
    while (true) {
        co_await Seconds{interstitialDelay};
        co_await LoadAndAnnounce();
        AdsManager::ShowInterstitial();
    }
}

Routine GameplayIntestitialsHandler::RunCareer() {
    float countdownStartTime = Time::Now();
    while (!LevelManager::Instance())
        co_await Seconds{kPollSeconds};

    while (true) {
        const bool inMission = LevelManager::Instance()->InMission();
        // Each poll during a ride moves the start forward, so the whole delay has to pass again
        // after the ride.
        if (inMission)
            countdownStartTime = Time::Now();
        if (inMission || Time::Now() - countdownStartTime < interstitialDelay) {
            co_await Seconds{kPollSeconds};
            continue;
        }
        co_await LoadAndAnnounce();
        // A ride may have begun during the loading and the announcement. The ad is then skipped,
        // and the countdown starts over either way.
        if (!LevelManager::Instance()->InMission())
            AdsManager::ShowInterstitial();
        countdownStartTime = Time::Now();
    }
}

Routine GameplayIntestitialsHandler::LoadAndAnnounce() {
    if (!AdsManager::InterstitialLoaded() && !AdsManager::InterstitialLoading())
        AdsManager::LoadInterstitial(true);
    // This wait has no time limit: nothing is announced until an ad is ready, and the caller's
    // delay does not run meanwhile.
    while (!AdsManager::InterstitialLoaded())
        co_await NextFrame{};
    InterstitialDisplayedAfterDelay.Raise(kAnnouncementSeconds);
    co_await Seconds{kAnnouncementSeconds + kPauseAfterAnnouncementSeconds};
}

} // namespace fc
