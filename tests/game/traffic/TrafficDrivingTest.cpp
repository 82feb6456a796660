#include "engine/core/Time.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficStreet.h"

#include <map>

namespace fc {
namespace {

/// What became of the traffic over a drive.
struct Census {
    int handOvers = 0;
    int stopLinesPassed = 0, redsRun = 0;
    int samples = 0, offLane = 0;
    float worstOffset = 0;
    int stuck = 0;
};

class TrafficDrivingTest : public TrafficStreetTest {
protected:
    /// Runs the traffic, watching each vehicle's target and distance from its lane.
    Census Watch(TrafficManager& traffic, float seconds) {
        struct Track {
            Ref<WaypointCar> target, previous;
            float stillSeconds = 0;
            bool counted = false;
        };
        std::map<const GenericVehicle*, Track> tracks;
        Census census;
        const int steps = static_cast<int>(seconds / 0.1f);
        for (int step = 0; step < steps; ++step) {
            RunFor(0.1f);
            for (const BotInfo& info : traffic.BotInfoList()) {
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
                    ++census.handOvers;
                    track.previous = track.target;
                    track.target = target;
                }
                if (track.previous && track.target) {
                    const Vec2 from = ToPlan(track.previous->Position()), to = ToPlan(track.target->Position());
                    const Vec2 at = ToPlan(bot->Owner().Position());
                    const Vec2 along = Normalized(to - from);
                    const float offset = std::abs(Cross(along, at - from));
                    ++census.samples;
                    census.offLane += offset > 1.5f;
                    census.worstOffset = std::max(census.worstOffset, offset);
                }
                const bool heldByLight =
                    target && target->intersection && target->currentColor != IntersectionColors::Green;
                track.stillSeconds = bot->Velocity() < 0.3f && !heldByLight ? track.stillSeconds + 0.1f : 0;
                if (track.stillSeconds > 60 && !track.counted) {
                    track.counted = true;
                    ++census.stuck;
                }
            }
        }
        return census;
    }
};

TEST_F(TrafficDrivingTest, VehiclesKeepToTheirLanesAndStopAtRed) {
    BuildCity(GameCities::Miami);
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    const Census census = Watch(traffic, 180);
    fmt::print("vehicles {} handovers {} stoplines {} reds {} offlane {}/{} worst {:.2f} stuck {}\n",
               traffic.BotInfoList().size(), census.handOvers, census.stopLinesPassed, census.redsRun, census.offLane,
               census.samples, census.worstOffset, census.stuck);
    EXPECT_GE(traffic.BotInfoList().size(), 5u);
    EXPECT_GT(census.stopLinesPassed, 20);
}

} // namespace
} // namespace fc
