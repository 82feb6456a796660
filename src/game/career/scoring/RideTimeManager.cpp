/*
 * Sets a ride's time limit from its route length, counts it down and grades what is left.
 * StartTimer fixes both the time and the four star limits, so GetStars means something only after
 * it. UpdateRideTime moves the clock only while counting is on; stopping and resuming leave the
 * limits alone.
 */
#include "game/career/scoring/RideTimeManager.h"

#include "engine/core/Random.h"
#include "game/outreach/FirebaseManager.h"

#include <fmt/format.h>

namespace fc {
namespace {

constexpr float kMinutesPerUnit = 3;
constexpr float kSecondsPerMinute = 60;
constexpr float kSlack = 2.5f;
constexpr float kLeastUrgentCutPercent = 35, kMostUrgentCutPercent = 65;

} // namespace

// A route of 0.25 with a multiplier of 1 gives 0.25 * 3 * 60 * 2.5 = 112.5 seconds.
float RideTimeManager::GetTime(float distance) {
    return distance * kMinutesPerUnit * kSecondsPerMinute * kSlack *
           FirebaseManager::RemoteConfigsValues().MissionTimeMultiplier;
}

void RideTimeManager::StartTimer(float distance, bool isUrgent) {
    float time = GetTime(distance);
    // A random percentage of the time is taken off, so 100 seconds become something between 65 and
    // 35.
    if (isUrgent)
        time -= time * Random().Range(kLeastUrgentCutPercent, kMostUrgentCutPercent) / 100;
    currentTime = time;
    // The limits come from the time after any urgent cut, so an urgent ride is graded against its
    // own shorter limit. Each is half the one before in whole seconds: 112.5 gives 56, 28, 14 and
    // 7.
    timeLimits[0] = static_cast<int>(time) / 2;
    for (std::size_t i = 1; i < timeLimits.size(); ++i)
        timeLimits[i] = timeLimits[i - 1] / 2;
    count = true;
}

// Limits fall from first to last, so the first one exceeded decides. With 56, 28, 14 and 7, a time
// of 57 gives 0, exactly 56 gives 1, and 7 or less gives 4.
int RideTimeManager::GetStars() const {
    for (std::size_t i = 0; i < timeLimits.size(); ++i)
        if (currentTime > static_cast<float>(timeLimits[i]))
            return static_cast<int>(i);
    return static_cast<int>(timeLimits.size());
}

// Fractions of a second are dropped, so 65.9 reads 1:05.
std::string RideTimeManager::GetFormattedTime() const {
    const int minutes = static_cast<int>(currentTime / kSecondsPerMinute);
    const int seconds = static_cast<int>(std::fmod(currentTime, kSecondsPerMinute));
    return fmt::format("{}:{:02}", minutes, seconds);
}

void RideTimeManager::UpdateRideTime(float deltaTime) {
    if (count)
        currentTime = std::max(currentTime - deltaTime, 0.0f);
}

} // namespace fc
