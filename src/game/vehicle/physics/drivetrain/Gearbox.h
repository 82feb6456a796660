#pragma once

#include <vector>

namespace fc {

struct Gearbox {
    /// One ratio for each gear position: the reverse gears, a 0 for neutral, the forward gears.
    std::vector<float> gearRatios{-2.66f, 0, 3.8f, 2.6f, 1.9f, 1.5f, 1.2f, 1.0f};
    float finalDriveRatio = 3.5f;
    float shiftTime = 0.1f; ///< seconds
};

} // namespace fc
