/*
 * Works out a transform's inverse and the upright box around a transformed box, and tells whether
 * its axes stay level.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace fc::ui {

bool Affine::IsUpright() const {
    constexpr float kTolerance = 1e-5f;
    return std::abs(xAxis.y) < kTolerance && std::abs(yAxis.x) < kTolerance;
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Comes after the axes, which Direction uses.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 size = box.Size();
    // Turned by 90 degrees, a 4 by 2 box becomes 2 wide and 4 high.
    return Box::Around((*this)(box.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

} // namespace fc::ui
