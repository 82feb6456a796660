#pragma once

#include "game/core/GameEnums.h"

namespace fc {

/// How busy the streets are. The shares are percentages of each spawner's cap.
struct TrafficMix {
    static TrafficMix For(GameCities city, TimeOfDay timeOfDay, bool raining, QualityLevel quality);

    int regularCars = 0, bigCars = 0, specialCars = 0, motorcycles = 0;
    int walkers = 0, riders = 0;
    /// A count.
    int bicycles = 0;
    /// Whether vehicles have their lights on: in a level that starts at this hour, and in one that has changed to it.
    bool headlightsAtStart = false, headlightsAfterChange = false;

    bool operator==(const TrafficMix&) const = default;
};

} // namespace fc
