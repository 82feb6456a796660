/*
 * Provides a box that grows point by point and can be carried through a matrix.
 */
#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace fc {

/// An axis-aligned box. It starts empty.
struct Bounds {
    // The inverted start lets the first Include set both corners to its point.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 extents) { return {centre - extents, centre + extents}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    /// 0 inside.
    float DistanceTo(Vec3 point) const { return Length(glm::max(glm::max(min - point, point - max), Vec3{0})); }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute columns give the farthest reach along each axis: extents of 1 and 1 turned by
        // 45° reach about 1.41. The result encloses the turned box and may be larger than its
        // contents need.
        const Mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
        return Empty() ? *this : Around(matrix * Vec4{Centre(), 1}, reach * Extents());
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace fc
