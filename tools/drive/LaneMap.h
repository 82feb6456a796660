#pragma once

#include "engine/core/Ref.h"
#include "game/city/roads/WaypointCar.h"

#include <unordered_set>
#include <vector>

namespace fc::drive {

/// The vehicle lanes of the city that is loaded, as a driver who knows the town sees them. Bicycle lanes are left out.
class LaneMap {
public:
    /// Empty outside a city.
    static LaneMap OfScene();

    bool IsEmpty() const { return lanes.empty(); }
    /// The waypoint that a car at that place, facing that way, would drive on to next; null far from any lane.
    WaypointCar* Ahead(Vec3 position, Vec3 forward) const;
    /// The waypoint nearest to a place on the straight part of a street, where a car may stop beside the kerb.
    WaypointCar* KerbsideNear(Vec3 place) const;
    /// Where a car pulls up beside a place on the pavement: the waypoint before it of the lane nearest the kerb, and
    /// the point of that lane abreast of the place, short of the next waypoint. Null when no lane passes within reach.
    WaypointCar* KerbsideBefore(Vec3 place, Vec3& abreast) const;

    struct Way {
        /// After `from`, up to `to`; empty when there is none.
        std::vector<WaypointCar*> waypoints;
        /// Its length, with each stop line on it counted as some way more, for the wait there.
        float cost = 0;
    };
    /// The quickest way.
    static Way Route(WaypointCar* from, WaypointCar* to);

private:
    std::vector<Ref<WaypointCar>> lanes;
    /// Those that some lane leads to; a lane out of a junction that no turn enters is no place to pull up.
    std::unordered_set<const Waypoint*> entered;
};

} // namespace fc::drive
