#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

#include <memory>
#include <variant>

namespace fc {

class CollisionMesh;
class Rigidbody;
namespace physics {
struct Shape;
class Simulation;
} // namespace physics

/// A box along the world's axes.
struct ColliderBounds {
    Vec3 min, max;

    bool Intersects(const ColliderBounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
};

/// A solid or a trigger volume on its object's layer. It belongs to the nearest Rigidbody at or above its object, and
/// is scenery when there is none. Sizes are in the object's space, so they follow its scale.
///
/// A trigger stops nothing. It reports the colliders (triggers too) that overlap it, provided that one of the two
/// belongs to a Rigidbody. Trigger and collision hooks run on the collider's object and on its Rigidbody's object, on
/// both sides. A collider that is switched off ends its overlaps and contacts with an exit; a destroyed one cannot.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool isTrigger);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    Rigidbody* AttachedRigidbody() const;
    /// Just the object's position while the collider is switched off.
    ColliderBounds Bounds() const;
    /// Its object's layer.
    int Layer() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final { Rebuild(); }
    void OnLayerChanged() final { Rebuild(); }
    void OnPoseChanged() final;

    /// May be empty, which acts as a default PhysicMaterial.
    std::shared_ptr<PhysicMaterial> material;

    struct Box {
        Vec3 size;
    };
    struct Sphere {
        float radius;
    };
    struct Capsule {
        float radius, height;
    };
    struct Triangles {
        std::shared_ptr<const CollisionMesh> mesh;
        bool convex;
    };
    using Form = std::variant<Box, Sphere, Capsule, Triangles>;

protected:
    Collider(Form form, Vec3 center);
    const Form& GetForm() const { return form; }
    void SetForm(Form newForm);

private:
    friend class Rigidbody;
    friend class physics::Simulation;

    void Rebuild();

    Form form;
    Vec3 center;
    bool trigger = false;
    /// Exists while the collider is switched on.
    std::unique_ptr<physics::Shape> shape;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(Box{size}, center) {}

    Vec3 Size() const { return std::get<Box>(GetForm()).size; }
    void SetSize(Vec3 size) { SetForm(Box{size}); }
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(Sphere{radius}, center) {}
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(Capsule{radius, height}, center) {}

    float Radius() const { return std::get<Capsule>(GetForm()).radius; }
    float Height() const { return std::get<Capsule>(GetForm()).height; }
    void SetRadius(float radius) { SetForm(Capsule{radius, Height()}); }
    void SetShape(float radius, float height) { SetForm(Capsule{radius, height}); }
};

/// The mesh's triangles, which suit scenery, or the convex hull of its vertices, which suits anything.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh, bool convex = false)
        : Collider(Triangles{std::move(mesh), convex}, {}) {}
};

} // namespace fc
