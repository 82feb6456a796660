#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fc {

class Waypoint;

class Pathfinding {
public:
    /// The positions along the route with the fewest links, from `start` up to but without `end`. Empty when the two
    /// are the same, when either is missing, and when no route exists.
    static std::vector<Vec3> GetPath(const Waypoint* start, const Waypoint* end);
};

} // namespace fc
