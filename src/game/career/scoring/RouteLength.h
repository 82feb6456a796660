#pragma once

#include "engine/core/Math.h"

#include <span>

namespace fc {

/// The length of a route in route units (0 to 1 across the city's map); 0 for fewer than two points.
inline float RouteLength(std::span<const Vec2> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Distance(path[i - 1], path[i]);
    return length;
}

} // namespace fc
