#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/backend/BulletMath.h"
#include "engine/physics/backend/Geometry.h"
#include "engine/scene/Layers.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace fc::physics {

class Body;

btDbvtVolume BoundsOf(const btCollisionShape& geometry, const btTransform& pose);

/// A Collider while it is switched on. Apart from `collider`, it holds what was true at the last sync.
struct Shape {
    Shape(Collider& collider, std::uint32_t id);
    ~Shape();

    /// Makes the geometry anew, for an object of that world scale.
    void Build(const Collider::Form& form, Vec3 worldScale);
    PlacedShape Placed() const { return {*geometry, pose}; }
    bool Meets(const Shape& other) const { return InMask(collidingLayers, other.layer); }

    Collider& collider;
    /// Rises with age. Sorting by it, never by address, keeps twin runs the same.
    const std::uint32_t id;

    /// Keeps alive the triangles that the geometry points into.
    std::shared_ptr<const CollisionMesh> mesh;
    /// Its user pointer leads back to this shape.
    std::unique_ptr<btCollisionShape> geometry;
    Vec3 scale;
    int layer = 0;
    LayerMask collidingLayers = 0;
    bool trigger = false;

    /// The Rigidbody's body, or else `scenery`.
    Body* body = nullptr;
    std::unique_ptr<Body> scenery;
    btTransform inBody = btTransform::getIdentity();
    btTransform pose = btTransform::getIdentity();
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;

    /// The shapes that this one triggers or is triggered by.
    std::vector<Shape*> overlaps;
    /// The last step in which its overlaps were looked for.
    std::uint32_t scannedStep = 0;
    bool awaitsScan = false;

    bool queued = false;
    /// More than its pose has changed.
    bool outdated = true;
};

} // namespace fc::physics
