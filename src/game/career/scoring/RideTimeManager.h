#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace fc {

/// The ride's time limit and the star bands of the time left. Stars run from 0, the best (more than half the time
/// left), to 4. The ride controller runs the countdown.
class RideTimeManager : public Component {
public:
    /// Seconds for a route of that many route units: 450 a unit, times the remote multiplier.
    static float GetTime(float distance);

    /// An urgent ride has 35 to 65 % of the time cut off. The count runs from here; the controller holds it until
    /// the client's card is closed.
    void StartTimer(float distance, bool isUrgent);
    int GetStars() const;
    /// "m:ss".
    std::string GetFormattedTime() const;
    float GetRemainingTime() const { return currentTime; }
    void StopTimer() { count = false; }
    void ResumeTimer() { count = true; }
    /// Takes the frame's time off while counting, never below 0.
    void UpdateRideTime(float deltaTime);

    float currentTime = 0;
    std::array<int, 4> timeLimits{};
    bool count = false;
};

} // namespace fc
