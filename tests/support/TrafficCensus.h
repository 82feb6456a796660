#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/signals/IntersectionColors.h"
#include "game/traffic/GenericVehicle.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficParticipants.h"

#include <algorithm>
#include <fmt/format.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fc {

/// What became of the traffic over a drive, looked at every so often.
class TrafficCensus {
public:
    /// Farther than this from the line between its last two waypoints, a vehicle has left its lane.
    static constexpr float kOffLaneMetres = 1.5f;
    /// Standing this long with no red light ahead is being stuck.
    static constexpr float kStuckSeconds = 60;
    static constexpr int kLongestQueue = 8;

    int stopLinesPassed = 0, redsRun = 0;
    int samples = 0, offLane = 0;
    int stuck = 0;
    /// What each vehicle was doing when it was found stuck, for a look at why.
    std::vector<std::string> stuckNotes;
    /// Waypoints reached in each minute.
    std::vector<int> handOversByMinute;

    /// Waiting at a light that is not green, or in the queue behind one that does.
    static bool HeldByLight(const GenericVehicle& bot, int depth = kLongestQueue) {
        const WaypointCar* target = bot.Target();
        if (target && target->intersection && target->currentColor != IntersectionColors::Green)
            return true;
        if (const auto* road = dynamic_cast<const RoadVehicle*>(&bot); road && depth > 0)
            for (const Ref<Collider>& seen : road->Obstacles())
                if (const auto* ahead = seen ? seen->Owner().GetComponentInParent<GenericVehicle>() : nullptr;
                    ahead && ahead != &bot && HeldByLight(*ahead, depth - 1))
                    return true;
        return false;
    }

    /// What a vehicle is doing, and what holds it up, down a queue of `depth`.
    static std::string Describe(const GenericVehicle& bot, int depth) {
        const Vec3 at = bot.Owner().Position();
        const WaypointCar* target = bot.Target();
        std::string text =
            fmt::format("{} at {:.0f}, {:.0f}, {:.1f} m/s, {}, aiming at {} ({})", bot.Owner().Name(), at.x, at.z,
                        bot.Velocity(), EnumName(bot.State()), target ? target->Owner().Name() : "nothing",
                        target && target->intersection ? EnumName(target->currentColor) : "no signal");
        if (const auto* road = dynamic_cast<const RoadVehicle*>(&bot))
            for (const Ref<Collider>& seen : road->Obstacles()) {
                const GameObject* holder = seen ? seen->Owner().Parent() : nullptr;
                const auto* next = seen ? seen->Owner().GetComponentInParent<GenericVehicle>() : nullptr;
                text += "\n    held by " + (holder ? holder->Name() : std::string("something gone"));
                if (next && depth > 0)
                    text += ": " + Describe(*next, depth - 1);
            }
        return text;
    }

    /// Whether `next` is one of the ways on from `from`.
    static bool Follows(const Waypoint* from, const Waypoint* next) {
        return from && next && std::ranges::find(from->neighbors, next) != from->neighbors.end();
    }

    /// Every vehicle ever seen.
    int Vehicles() const { return static_cast<int>(tracks.size()); }

    /// Looks at the vehicles on the road, `elapsed` seconds after the last look and `time` seconds into the drive.
    void Look(const std::vector<BotInfo>& onTheRoad, float elapsed, float time) {
        const auto minute = static_cast<std::size_t>(time / 60);
        if (handOversByMinute.size() < minute + 1)
            handOversByMinute.resize(minute + 1);
        for (const BotInfo& info : onTheRoad) {
            const GenericVehicle* bot = info.bot;
            if (!bot)
                continue;
            Track& track = tracks[bot];
            WaypointCar* target = bot->Target();
            if (target != track.target) {
                // A vehicle put back in its pool and placed elsewhere starts a new track.
                if (!Follows(track.target, target)) {
                    track = Track{.target = target};
                } else {
                    if (track.target->intersection) {
                        ++stopLinesPassed;
                        // The light as the vehicle came up to it: one that turns red behind a vehicle that has
                        // crossed on green, before the next look, was not run.
                        redsRun += track.lightAhead == IntersectionColors::Red;
                    }
                    ++handOversByMinute[minute];
                    track.previous = track.target;
                    track.target = target;
                }
            }
            if (track.target)
                track.lightAhead = track.target->currentColor;
            if (track.previous && track.target) {
                const Vec2 from = ToPlan(track.previous->Position()), to = ToPlan(track.target->Position());
                const float offset = std::abs(Cross(Normalized(to - from), ToPlan(bot->Owner().Position()) - from));
                ++samples;
                offLane += offset > kOffLaneMetres;
            }
            track.stillSeconds = bot->Velocity() < 0.3f && !HeldByLight(*bot) ? track.stillSeconds + elapsed : 0;
            if (track.stillSeconds > kStuckSeconds && !std::exchange(track.counted, true)) {
                ++stuck;
                stuckNotes.push_back(Describe(*bot, 3));
            }
        }
    }

private:
    struct Track {
        Ref<WaypointCar> target, previous;
        float stillSeconds = 0;
        bool counted = false;
        /// The colour of the light at the target, at the last look.
        IntersectionColors lightAhead = IntersectionColors::Green;
    };
    std::map<const GenericVehicle*, Track> tracks;
};

} // namespace fc
