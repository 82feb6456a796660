/*
 * Turns city, hour, weather and quality into traffic numbers, with lower vehicle and walker shares
 * at night.
 */
#include "game/city/level/TrafficMix.h"

namespace fc {

TrafficMix TrafficMix::For(GameCities city, TimeOfDay timeOfDay, bool raining, QualityLevel quality) {
    const bool night = timeOfDay == TimeOfDay::Night;
    const bool dusk = timeOfDay == TimeOfDay::SunsetSunrise;
    const bool lowQuality = quality == QualityLevel::Low;
    // Integer division rounds down: 5 special cars become 2 at night.
    const int divisor = night ? 2 : 1;
    // Riders are taken out of the walkers' share: a dry night above Low quality gives 30 walkers
    // and 20 riders.
    const int riders = raining || lowQuality ? 0 : 20;
    return {
        .regularCars = 70 / divisor,
        .bigCars = 10 / divisor,
        .specialCars = 5 / divisor,
        .motorcycles = raining ? 0 : 10 / divisor,
        .walkers = 100 / divisor - riders,
        .riders = riders,
        .bicycles = night || lowQuality || city == GameCities::LosAngeles ? 0 : 3,
        .headlightsAtStart = night || dusk,
        .headlightsAfterChange = night || (dusk && (city == GameCities::NewYork || city == GameCities::LosAngeles)),
    };
}

} // namespace fc
