#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace fc {

struct RaycastHit {
    Vec3 point;
    /// Unit length, facing the ray.
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

enum class Triggers { Ignore, Include };

/// Questions to the physics world. They see every change made so far, and moving bodies as of the last step.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A ray does not hit a convex collider that it starts inside.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers,
                                   Triggers triggers = Triggers::Ignore);

/// The colliders that touch the volume, oldest first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                     Triggers triggers = Triggers::Ignore);
/// The box lies along the world's axes.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);

/// Sets the layers whose colliders touch and trigger those of `layer`, and the other way round. At first all layers
/// meet. Set the matrix before making colliders. Queries ignore it.
void SetCollidingLayers(int layer, LayerMask others);
LayerMask CollidingLayers(int layer);

} // namespace Physics
} // namespace fc
