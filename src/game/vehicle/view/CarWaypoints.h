#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace fc {

class Waypoint;

/// Waypoints that travel with a car. No model has any.
struct CarWaypoints {
    std::vector<Ref<Waypoint>> carPoints;

    const std::vector<Ref<Waypoint>>& GetCarWaipoints() const { return carPoints; }
};

} // namespace fc
