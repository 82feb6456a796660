/*
 * Runs whole cities of traffic without a player driving in them and judges the outcome by
 * counting. One part looks at the road ten times a game second for five minutes and compares the
 * totals with limits; the others let the manager fill the streets, then compare the number of each
 * vehicle kind, or the order of arrival, with the expected figures. Both fixtures inherit the
 * street set-up, where the city has to be built before traffic or bicycles are started, because
 * those are given its tiles.
 */
#include "engine/core/Time.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficStreet.h"
#include "support/TrafficCensus.h"

#include <chrono>
#include <functional>
#include <map>

namespace fc {
namespace {

class TrafficDrivingTest : public TrafficStreetTest {
protected:
    // Time moves on before each look, so the first sample, labelled 0, is taken after 0.1 s of
    // driving. Over 300 s that comes to about 3000 looks.
    TrafficCensus Watch(const std::function<std::vector<BotInfo>()>& onTheRoad, float seconds) {
        TrafficCensus census;
        constexpr float kLook = 0.1f;
        for (float time = 0; time < seconds; time += kLook) {
            RunFor(kLook);
            census.Look(onTheRoad(), kLook, time);
        }
        return census;
    }
};

TEST_F(TrafficDrivingTest, VehiclesKeepTheirLanesStopAtRedAndNeverGridlock) {
    BuildCity(GameCities::Miami);
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    TrafficBycicleManager& bicycles = StartBicycles(3);
    RunFrames(30);
    // The numbers are checked before the long run, since limits on shares would mean little with
    // too few vehicles on the road.
    ASSERT_EQ(traffic.BotInfoList().size(), 10u);
    ASSERT_EQ(bicycles.BotInfoList().size(), 3u);

    const auto started = std::chrono::steady_clock::now();
    const TrafficCensus census = Watch(
        [&] {
            // Both lists are read anew at each look, because the managers may change them while
            // the game runs.
            std::vector<BotInfo> all = traffic.BotInfoList();
            all.insert(all.end(), bicycles.BotInfoList().begin(), bicycles.BotInfoList().end());
            return all;
        },
        300);
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("red_lights_run", fmt::format("{}/{}", census.redsRun, census.stopLinesPassed));
    RecordProperty("off_lane", fmt::format("{}/{}", census.offLane, census.samples));
    RecordProperty("wall_ms_per_game_second", fmt::format("{:.2f}", wallSeconds * 1000 / 300));
    std::vector<double>& steps = driver->stepMilliseconds;
    // The percentile below is an index into sorted data: with 1000 steps it reads element 990.
    // Sorting changes the driver's own list, so the order in time is lost from here on.
    std::ranges::sort(steps);
    double total = 0;
    for (const double each : steps)
        total += each;
    RecordProperty("driving_step_ms",
                   fmt::format("mean {:.4f} p99 {:.4f}", total / double(steps.size()), steps[steps.size() * 99 / 100]));

    EXPECT_GT(census.stopLinesPassed, 50);
    // Multiplying keeps the test in whole numbers: with 120 lines passed, 2 reds give 100 and are
    // accepted, 3 give 150 and fail.
    EXPECT_LE(census.redsRun * 50, census.stopLinesPassed) << "more than 2 % of the stop lines were passed at red";
    EXPECT_LE(census.offLane * 100, census.samples) << "more than 1 % of the time out of lane";
    EXPECT_EQ(census.stuck, 0);
    for (std::size_t minute = 0; minute < census.handOversByMinute.size(); ++minute)
        EXPECT_GT(census.handOversByMinute[minute], 60) << "the traffic stalled in minute " << minute;
}

/// Time and date move the targets; the counts on the road follow them.
struct Budget {
    TimeOfDay hour;
    bool raining;
    int regular, big, special, motorcycles;
};

class TrafficBudgetTest : public TrafficStreetTest, public testing::WithParamInterface<Budget> {};

TEST_P(TrafficBudgetTest, FillsEachKindToItsShareOfTheCap) {
    const Budget& budget = GetParam();
    BuildCity(GameCities::Rome);
    TrafficManager& traffic = StartTraffic(budget.hour, budget.raining, 10);
    RunFor(2);
    std::map<TrafficParticipants, int> counts;
    // A kind with no vehicle never gets an entry here; reading it below creates one with the value
    // 0, which is what the rainy night row expects for motorcycles.
    for (const BotInfo& info : traffic.BotInfoList())
        ++counts[info.type];
    EXPECT_EQ(counts[TrafficParticipants::RegularCar], budget.regular);
    EXPECT_EQ(counts[TrafficParticipants::BigCar], budget.big);
    EXPECT_EQ(counts[TrafficParticipants::SpecialCar], budget.special);
    EXPECT_EQ(counts[TrafficParticipants::Motorcycle], budget.motorcycles);
}

// The figures agree with shares of the cap rounded up: at night regular cars have 35 % of 10,
// which is 3.5 and expected as 4, and special cars 2 %, which is 0.2 and expected as 1.
INSTANTIATE_TEST_SUITE_P(Hours, TrafficBudgetTest,
                         testing::Values(Budget{TimeOfDay::Midday, false, 7, 1, 1, 1},
                                         Budget{TimeOfDay::SunsetSunrise, false, 7, 1, 1, 1},
                                         Budget{TimeOfDay::Night, false, 4, 1, 1, 1},
                                         Budget{TimeOfDay::Night, true, 4, 1, 1, 0}));

TEST_F(TrafficDrivingTest, TheFirstKindsPlacedFollowTheLargestShortfall) {
    BuildCity(GameCities::Miami);
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    std::vector<TrafficParticipants> order;
    // Reads the entry at the next index each time, which relies on new vehicles going to the end
    // of the list. If two arrive together, the next pass finds its condition already met and takes
    // the second.
    while (order.size() < 8 && RunUntil([&] { return traffic.BotInfoList().size() > order.size(); }, 2))
        order.push_back(traffic.BotInfoList()[order.size()].type);
    ASSERT_EQ(order.size(), 8u);
    // The targets are 7, 1, 1 and 1. After six regular cars each kind lacks one, and the regular
    // car is still expected to win that tie; the big car comes eighth.
    EXPECT_EQ(std::ranges::count(order, TrafficParticipants::RegularCar), 7);
    EXPECT_EQ(order.back(), TrafficParticipants::BigCar);
}

} // namespace
} // namespace fc
