// Each city's streets over a long drive, by day and by night: the traffic keeps its lanes, stops at red and never
// gridlocks; the people keep to the pavements and cross on green; each kind stays at the count that the hour and the
// weather call for. FARECREST_LIFE_SECONDS sets the game time of each half (twenty minutes a city is the full run).

#include "engine/physics/Physics.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/core/GameLayers.h"
#include "game/people/GenericMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "play/PlayTest.h"
#include "support/EnvNumber.h"
#include "support/TrafficCensus.h"

#include <iostream>
#include <map>

namespace fc {
namespace {

constexpr float kDefaultSeconds = 90;
constexpr float kLookSeconds = 0.25f;
/// Long enough for the spawners to fill the streets round the car.
constexpr float kFillSeconds = 20;
/// Pavements stand a kerb's height above the carriageway.
constexpr float kAboveTheRoadMetres = 0.06f;

float LifeSeconds() {
    return static_cast<float>(EnvNumber("FARECREST_LIFE_SECONDS", kDefaultSeconds));
}

/// Where the people walked, and at what light they stepped off the kerb.
struct PeopleCensus {
    int samples = 0, onTheCarriageway = 0;
    int crossings = 0, crossedAtRed = 0;

    void Look(const std::vector<ManInfo>& people) {
        for (const ManInfo& info : people) {
            const GenericMan* man = info.man;
            if (!man || !man->target)
                continue;
            const WaypointPeople* from = man->prevTarget;
            WaypointPeople* to = man->target;
            if (std::exchange(lastTarget[man], to) != to && from && from->intersection && to->intersection &&
                TrafficCensus::Follows(from, to)) {
                ++crossings;
                crossedAtRed += from->currentColor != IntersectionColors::Green;
            }
            // Between two points of the pavement, as opposed to on a crossing.
            if (!from || from->intersection || to->intersection)
                continue;
            const Vec3 at = man->Owner().Position();
            const auto ground = Physics::Raycast(at + kUp, -kUp, 3, MaskOf(GameLayers::roadLayer));
            ++samples;
            onTheCarriageway += !ground || ground->point.y < kAboveTheRoadMetres;
        }
    }

    std::map<const GenericMan*, Ref<WaypointPeople>> lastTarget;
};

/// The most of each kind seen on the streets at once.
using Counts = std::map<TrafficParticipants, int>;

class CityLifeTest : public PlayTest, public testing::WithParamInterface<GameCities> {
protected:
    void Drive(TimeOfDay hour) {
        EnterCity(GetParam(), hour);
        Do("step 1");
        for (int tries = 0; tries < 5 && !State()["popups"].empty(); ++tries)
            Do("click CloseButton; step 1");
        ASSERT_TRUE(State()["popups"].empty()) << State()["popups"];
        LevelManager& level = *LevelManager::Instance();
        ASSERT_TRUE(level.trafficManager && level.trafficPeopleManager);
        raining = level.isRaining;

        Do(fmt::format("autopilot roam {}", kFillSeconds));
        TrafficCensus traffic;
        PeopleCensus people;
        Counts most;
        const float seconds = LifeSeconds();
        for (float time = 0; time < seconds; time += kLookSeconds) {
            Do(fmt::format("autopilot roam {}", kLookSeconds));
            std::vector<BotInfo> vehicles = level.trafficManager->BotInfoList();
            if (level.trafficBycicleManager) {
                const auto& bicycles = level.trafficBycicleManager->BotInfoList();
                vehicles.insert(vehicles.end(), bicycles.begin(), bicycles.end());
            }
            traffic.Look(vehicles, kLookSeconds, time);
            people.Look(level.trafficPeopleManager->PeopleInfoList());

            Counts now;
            for (const BotInfo& info : vehicles)
                now[info.type] += info.bot != nullptr;
            for (const ManInfo& info : level.trafficPeopleManager->PeopleInfoList())
                now[info.type] += info.man != nullptr;
            for (const auto& [type, count] : now)
                most[type] = std::max(most[type], count);
        }

        std::cout << fmt::format("{} at {}{}, {:.0f} s: red lights run {}/{} ({:.2f} %), out of lane {:.2f} %, "
                                 "stuck {}/{} vehicles; on the carriageway {:.2f} % of {} looks, crossed at red "
                                 "{}/{}\n",
                                 EnumName(GetParam()), EnumName(hour), raining ? " in the rain" : "", seconds,
                                 traffic.redsRun, traffic.stopLinesPassed,
                                 100.0 * traffic.redsRun / std::max(traffic.stopLinesPassed, 1),
                                 100.0 * traffic.offLane / std::max(traffic.samples, 1), traffic.stuck,
                                 traffic.Vehicles(), 100.0 * people.onTheCarriageway / std::max(people.samples, 1),
                                 people.samples, people.crossedAtRed, people.crossings);
        for (const std::string& note : traffic.stuckNotes)
            std::cout << "  stuck: " << note << '\n';
        std::cout << "  most at once:";
        for (const auto& [type, count] : most)
            std::cout << ' ' << EnumName(type) << ' ' << count;
        std::cout << '\n';

        // Shares, with one slip forgiven on a short run.
        const auto atMost = [](int count, int of, int percent) { return count <= std::max(1, of * percent / 100); };
        // Enough signalled stop lines passed for the share of reds run to mean something: the night's thinner traffic
        // passes one every ten to fifteen seconds of the roam.
        EXPECT_GT(traffic.stopLinesPassed, seconds / 15);
        EXPECT_TRUE(atMost(traffic.redsRun, traffic.stopLinesPassed, 2)) << "stop lines passed at red";
        EXPECT_TRUE(atMost(traffic.offLane, traffic.samples, 2)) << "out of lane";
        EXPECT_TRUE(atMost(traffic.stuck, traffic.Vehicles(), 10)) << "vehicles stuck";
        // Every whole minute sees the traffic move on.
        for (std::size_t minute = 0; minute + 1 < traffic.handOversByMinute.size(); ++minute)
            EXPECT_GT(traffic.handOversByMinute[minute], 10) << "the traffic stalled in minute " << minute;
        EXPECT_TRUE(atMost(people.onTheCarriageway, people.samples, 1)) << "people on the carriageway";
        EXPECT_TRUE(atMost(people.crossedAtRed, people.crossings, 5)) << "crossings begun at red";
        ExpectCounts(hour, most);
        EXPECT_EQ(State()["faults"], 0);
    }

    /// The counts that the hour, the weather and the city call for, with the level's shares of a cap of ten.
    void ExpectCounts(TimeOfDay hour, Counts& most) const {
        const bool night = hour == TimeOfDay::Night;
        EXPECT_EQ(most[TrafficParticipants::RegularCar], night ? 4 : 7);
        EXPECT_EQ(most[TrafficParticipants::BigCar], 1);
        EXPECT_EQ(most[TrafficParticipants::SpecialCar], 1);
        EXPECT_EQ(most[TrafficParticipants::Motorcycle], raining ? 0 : 1);
        EXPECT_EQ(most[TrafficParticipants::Bycicle], night || GetParam() == GameCities::LosAngeles ? 0 : 3);
        EXPECT_EQ(most[TrafficParticipants::PeopleWalk], (night ? 5 : 10) - (raining ? 0 : 2));
        EXPECT_EQ(most[TrafficParticipants::PeopleWithVehicle], raining ? 0 : 2);
        // The rich only come out to hail a limousine.
        EXPECT_EQ(most[TrafficParticipants::PeopleVIP], 0);
    }

    bool raining = false;
};

TEST_P(CityLifeTest, ByDay) {
    Drive(TimeOfDay::Midday);
}

TEST_P(CityLifeTest, ByNight) {
    Drive(TimeOfDay::Night);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityLifeTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc
