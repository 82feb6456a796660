#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fc::content::cars {

/// A convex stencil, laid over a Surface through a View.
class Region {
public:
    /// In either order. Corners are rounded off by up to `cornerRadius`.
    explicit Region(std::vector<Vec2> outline, float cornerRadius = 0);
    static Region Box(Vec2 low, Vec2 high, float cornerRadius = 0);
    static Region Disc(Vec2 centre, float radius, int sides);
    static Region Stroke(Vec2 from, Vec2 to, float width);

    /// Anticlockwise.
    const std::vector<Vec2>& Corners() const { return corners; }
    int EdgeCount() const { return static_cast<int>(corners.size()); }
    /// How far inside the edge that starts at that corner the point lies; negative outside.
    float Depth(int edge, Vec2 point) const { return Dot(inward[edge], point - corners[edge]); }
    bool Overlaps(Vec2 boxLow, Vec2 boxHigh) const;

private:
    std::vector<Vec2> corners, inward;
    Vec2 low, high;
};

} // namespace fc::content::cars
