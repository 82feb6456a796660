/*
 * Compares the whole mix from TrafficMix::For with the expected values for chosen settings of
 * city, hour, rain and quality.
 */
#include "game/city/level/TrafficMix.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(TrafficMixTest, FollowsTheHourTheWeatherTheQualityAndTheCity) {
    using enum GameCities;
    using enum TimeOfDay;
    using enum QualityLevel;
    // The first two rows differ only in quality: Low turns 80, 20, 3 into 100, 0, 0. The last two
    // keep hour and quality but change city and weather.
    const std::pair<TrafficMix, TrafficMix> cases[] = {
        {TrafficMix::For(Miami, Midday, false, Medium), {70, 10, 5, 10, 80, 20, 3, false, false}},
        {TrafficMix::For(Miami, Midday, false, Low), {70, 10, 5, 10, 100, 0, 0, false, false}},
        {TrafficMix::For(Rome, SunsetSunrise, false, High), {70, 10, 5, 10, 80, 20, 3, true, false}},
        {TrafficMix::For(LosAngeles, SunsetSunrise, false, High), {70, 10, 5, 10, 80, 20, 0, true, true}},
        {TrafficMix::For(NewYork, Night, false, Ultra), {35, 5, 2, 5, 30, 20, 0, true, true}},
        {TrafficMix::For(Rome, Night, true, Ultra), {35, 5, 2, 0, 50, 0, 0, true, true}},
    };
    // The entry's offset in the array names the failing case.
    for (const auto& entry : cases)
        EXPECT_EQ(entry.first, entry.second) << "case " << &entry - cases;
}

} // namespace
} // namespace fc
