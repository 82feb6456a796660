#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace fc {

/// Positive when the outline runs anticlockwise with x to the right and y up.
float SignedArea(const std::vector<Vec2>& outline);

/// Cuts a polygon that does not cross itself into triangles that keep its winding; gives three indices for each.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline);

} // namespace fc
