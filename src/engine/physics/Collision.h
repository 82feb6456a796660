#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace fc {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    /// Unit length, pointing from the other side towards the receiver.
    Vec3 normal;
};

/// A touch between two bodies, as one of them sees it. However many of their colliders meet, it is one collision.
/// Valid during the hook only.
struct Collision {
    /// The other side: its Rigidbody's object, or the collider's own if that is scenery.
    GameObject& gameObject;
    Collider& collider;
    /// Null for scenery.
    Rigidbody* rigidbody;
    Collider& thisCollider;
    /// The other side's velocity less the receiver's, before the touch changed either.
    Vec3 relativeVelocity;
    /// The deepest point; none on exit.
    std::optional<ContactPoint> contact;
};

} // namespace fc
