#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace fc::physics {

/// A shape somewhere in the world.
struct PlacedShape {
    const btCollisionShape& shape;
    const btTransform& pose;
};

struct SegmentHit {
    float fraction;   ///< of the way from the segment's start to its end
    btVector3 normal; ///< world space, unit length, facing the start
};

/// Where a segment first enters a shape. One that starts inside a convex shape does not hit it.
std::optional<SegmentHit> CastSegment(PlacedShape target, const btVector3& from, const btVector3& to);

/// Whether two shapes share any point. Two triangle meshes never do.
bool Overlap(PlacedShape a, PlacedShape b);

} // namespace fc::physics
