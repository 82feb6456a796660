/*
 * Plane geometry for the city plan: angles, intersections, distances and tests on closed outlines.
 * The functions keep no state, and those that take a polygon join its last point to its first
 * themselves.
 */
#include "content/cities/plan/PlanGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc::content {
namespace {

constexpr float kParallelSine = 1e-3f;
constexpr float kSamePointMetres = 0.01f;

} // namespace

// x goes first, so north is 0 and east is 90 degrees.
float YawOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

float TurnDegrees(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(-Cross(from, to), Dot(from, to)));
}

// The sine of the angle between the lines is also the divisor below, so near-parallel lines are
// turned away first. The limit is about 0.06 degrees, provided that both directions are unit
// vectors.
std::optional<Vec2> IntersectLines(Vec2 a, Vec2 directionA, Vec2 b, Vec2 directionB) {
    const float sine = Cross(directionA, directionB);
    if (std::abs(sine) < kParallelSine)
        return std::nullopt;
    return a + directionA * (Cross(b - a, directionB) / sine);
}

Vec2 CurvePoint(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    const float lengthSquared = Dot(span, span);
    // A segment without length counts as a point, which avoids a division by zero.
    const float t = lengthSquared > 0 ? std::clamp(Dot(point - from, span) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Distance(point, from + span * t);
}

float DistanceToOutline(const Polygon& polygon, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < polygon.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, polygon[i], polygon[(i + 1) % polygon.size()]));
    return nearest;
}

bool Contains(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // Counts the sides crossed by a ray towards +x; an odd number means inside. The uneven
        // comparison counts a corner shared by two sides once and skips level sides, for which the
        // division would fail.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

Vec2 LongestSideDirection(const Polygon& polygon) {
    const size_t count = polygon.size();
    if (count == 0)
        return {};
    size_t longest = 0;
    float longestLength = -1;
    for (size_t i = 0; i < count; ++i) {
        const float length = Distance(polygon[i], polygon[(i + 1) % count]);
        if (length > longestLength) {
            longest = i;
            longestLength = length;
        }
    }
    return Normalized(polygon[(longest + 1) % count] - polygon[longest]);
}

Polygon Simplified(const Polygon& polygon) {
    Polygon result = polygon;
    // Runs backwards so that erasing does not shift the points still to be visited. Each point is
    // judged against the neighbours that are left, and a triangle is never reduced.
    for (size_t i = result.size(); i-- > 0 && result.size() > 3;) {
        const Vec2 previous = result[(i + result.size() - 1) % result.size()];
        const Vec2 next = result[(i + 1) % result.size()];
        if (DistanceToSegment(result[i], previous, next) < kSamePointMetres)
            result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

} // namespace fc::content
