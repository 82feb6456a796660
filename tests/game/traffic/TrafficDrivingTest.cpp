#include "engine/core/Time.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficStreet.h"

#include <chrono>
#include <functional>
#include <map>

namespace fc {
namespace {

/// What became of the traffic over a drive.
struct Census {
    int stopLinesPassed = 0, redsRun = 0;
    int samples = 0, offLane = 0;
    int stuck = 0;
    /// Waypoints reached in each minute.
    std::vector<int> handOversByMinute;
};

/// Farther than this from the line between its last two waypoints, a vehicle has left its lane.
constexpr float kOffLaneMetres = 1.5f;
/// Standing this long with no red light ahead is being stuck.
constexpr float kStuckSeconds = 60;

class TrafficDrivingTest : public TrafficStreetTest {
protected:
    /// Runs the traffic, watching each vehicle's target and its distance from its lane.
    Census Watch(const std::function<std::vector<BotInfo>()>& onTheRoad, float seconds) {
        struct Track {
            Ref<WaypointCar> target, previous;
            float stillSeconds = 0;
            bool counted = false;
        };
        std::map<const GenericVehicle*, Track> tracks;
        Census census;
        constexpr float kLook = 0.1f;
        for (float time = 0; time < seconds; time += kLook) {
            RunFor(kLook);
            const auto minute = static_cast<std::size_t>(time / 60);
            census.handOversByMinute.resize(minute + 1);
            for (const BotInfo& info : onTheRoad()) {
                const GenericVehicle* bot = info.bot;
                if (!bot)
                    continue;
                Track& track = tracks[bot];
                WaypointCar* target = bot->Target();
                if (target != track.target) {
                    if (track.target && track.target->intersection) {
                        ++census.stopLinesPassed;
                        census.redsRun += track.target->currentColor == IntersectionColors::Red;
                    }
                    ++census.handOversByMinute[minute];
                    track.previous = track.target;
                    track.target = target;
                }
                if (track.previous && track.target) {
                    const Vec2 from = ToPlan(track.previous->Position()), to = ToPlan(track.target->Position());
                    const float offset = std::abs(Cross(Normalized(to - from), ToPlan(bot->Owner().Position()) - from));
                    ++census.samples;
                    census.offLane += offset > kOffLaneMetres;
                }
                const bool heldByLight =
                    target && target->intersection && target->currentColor != IntersectionColors::Green;
                track.stillSeconds = bot->Velocity() < 0.3f && !heldByLight ? track.stillSeconds + kLook : 0;
                if (track.stillSeconds > kStuckSeconds && !std::exchange(track.counted, true))
                    ++census.stuck;
            }
        }
        return census;
    }
};

TEST_F(TrafficDrivingTest, VehiclesKeepTheirLanesStopAtRedAndNeverGridlock) {
    BuildCity(GameCities::Miami);
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    TrafficBycicleManager& bicycles = StartBicycles(3);
    RunFrames(30);
    ASSERT_EQ(traffic.BotInfoList().size(), 10u);
    ASSERT_EQ(bicycles.BotInfoList().size(), 3u);

    const auto started = std::chrono::steady_clock::now();
    const Census census = Watch(
        [&] {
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
    std::ranges::sort(steps);
    double total = 0;
    for (const double each : steps)
        total += each;
    RecordProperty("driving_step_ms",
                   fmt::format("mean {:.4f} p99 {:.4f}", total / double(steps.size()), steps[steps.size() * 99 / 100]));

    EXPECT_GT(census.stopLinesPassed, 50);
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
    for (const BotInfo& info : traffic.BotInfoList())
        ++counts[info.type];
    EXPECT_EQ(counts[TrafficParticipants::RegularCar], budget.regular);
    EXPECT_EQ(counts[TrafficParticipants::BigCar], budget.big);
    EXPECT_EQ(counts[TrafficParticipants::SpecialCar], budget.special);
    EXPECT_EQ(counts[TrafficParticipants::Motorcycle], budget.motorcycles);
}

INSTANTIATE_TEST_SUITE_P(Hours, TrafficBudgetTest,
                         testing::Values(Budget{TimeOfDay::Midday, false, 7, 1, 1, 1},
                                         Budget{TimeOfDay::SunsetSunrise, false, 7, 1, 1, 1},
                                         Budget{TimeOfDay::Night, false, 4, 1, 1, 1},
                                         Budget{TimeOfDay::Night, true, 4, 1, 1, 0}));

TEST_F(TrafficDrivingTest, TheFirstKindsPlacedFollowTheLargestShortfall) {
    BuildCity(GameCities::Miami);
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    std::vector<TrafficParticipants> order;
    while (order.size() < 8 && RunUntil([&] { return traffic.BotInfoList().size() > order.size(); }, 2))
        order.push_back(traffic.BotInfoList()[order.size()].type);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(std::ranges::count(order, TrafficParticipants::RegularCar), 7);
    EXPECT_EQ(order.back(), TrafficParticipants::BigCar);
}

} // namespace
} // namespace fc
