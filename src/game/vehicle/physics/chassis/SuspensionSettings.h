#pragma once

#include <algorithm>

namespace fc {

/// The spring and damper of one wheel.
struct SuspensionSettings {
    /// The damper's force in N at a speed in m/s that is positive while compressing. It softens beyond
    /// `transitionSpeed`, which takes the edge off kerbs.
    float DamperForce(float speed, float transitionSpeed) const {
        const float rate = speed > 0 ? bumpRate : reboundRate;
        const float fastFactor = speed > 0 ? fastBumpFactor : fastReboundFactor;
        const float slowPart = std::clamp(speed, -transitionSpeed, transitionSpeed);
        return rate * (slowPart + (speed - slowPart) * fastFactor);
    }

    float suspensionTravel = 0.2f;             ///< m
    float suspensionRate = 20000;              ///< N/m
    float bumpRate = 4000, reboundRate = 4000; ///< N s/m
    float fastBumpFactor = 0.3f, fastReboundFactor = 0.3f;
};

} // namespace fc
