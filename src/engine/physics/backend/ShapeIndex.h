#pragma once

#include "engine/physics/backend/Shape.h"

namespace fc::physics {

struct ShapeFilter {
    LayerMask layers;
    bool solids, triggers;
};

struct ShapeHit : SegmentHit {
    const Shape* shape;
};

/// Finds shapes by place, for queries and triggers. A shape at rest costs it nothing.
class ShapeIndex {
public:
    /// Enters the shape, or follows a change of its bounds.
    void Place(Shape& shape);
    void Remove(Shape& shape);
    /// Shapes entered one by one make a lopsided tree; this rebuilds it once many have come.
    void Balance();

    /// Fills `found` with the shapes whose bounds meet the volume, oldest first.
    void Near(const btDbvtVolume& volume, ShapeFilter filter, std::vector<Shape*>& found) const;
    std::optional<ShapeHit> Cast(const btVector3& from, const btVector3& to, ShapeFilter filter) const;

private:
    btDbvt& TreeOf(const Shape& shape) { return shape.trigger ? triggers : solids; }

    btDbvt solids, triggers;
    int balancedCount = 0;
};

} // namespace fc::physics
