#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

// Geometry on the map: the world seen from above, x to the east and y (the world's z) to the north.
namespace fc::content {

/// A closed outline without a repeated last point.
using Polygon = std::vector<Vec2>;

inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

using fc::YawOf;
/// The yaw in degrees of something that faces `direction`.
float YawOf(Vec2 direction);

/// Degrees from one direction to another, -180..180; positive turns right.
float TurnDegrees(Vec2 from, Vec2 to);

/// Where two lines, each a point and a unit direction, meet; nothing when they are all but parallel.
std::optional<Vec2> IntersectLines(Vec2 a, Vec2 directionA, Vec2 b, Vec2 directionB);

/// A point of the quadratic curve from `from` to `to`; `t` is 0..1.
Vec2 CurvePoint(Vec2 from, Vec2 control, Vec2 to, float t);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float DistanceToOutline(const Polygon& polygon, Vec2 point);
bool Contains(const Polygon& polygon, Vec2 point);

/// The unit direction of the polygon's longest side, from its first point to its second; the first such side wins a
/// tie.
Vec2 LongestSideDirection(const Polygon& polygon);

/// The polygon without repeated and collinear points.
Polygon Simplified(const Polygon& polygon);

} // namespace fc::content
