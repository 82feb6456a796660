#pragma once

#include "engine/core/Math.h"

namespace fc::ui {

/// An upright rectangle; y is up, so `min` is its bottom left corner.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of the width and height, from the bottom left.
    Vec2 At(Vec2 fraction) const { return {min.x + Size().x * fraction.x, min.y + Size().y * fraction.y}; }
    Box Grown(float amount) const { return {min - Vec2{amount, amount}, max + Vec2{amount, amount}}; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
    }
    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float leftSide, float topSide, float rightSide, float bottomSide)
        : left(leftSide), top(topSide), right(rightSide), bottom(bottomSide) {}

    /// Both sides of an axis together (0 across, 1 down).
    float Sum(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// A transform of the plane.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool IsUpright() const;
    /// A flattened transform has no inverse; it gives the identity.
    Affine Inverse() const;
    Box Bounds(const Box& box) const;
};

} // namespace fc::ui
