/*
 * Turns a collider's form and world scale into a Bullet collision shape, visiting the form to pick
 * the Bullet class. Build also copies the collider's layers and trigger flag, so that later work
 * uses the values of one sync. Before the first Build there is no geometry, so Placed must not be
 * called.
 */
#include "engine/physics/backend/Shape.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/backend/Body.h"

#include <btBulletCollisionCommon.h>

namespace fc::physics {
namespace {

constexpr float kLeastSizeMetres = 0.001f;
/// A hull is this much larger than its points all round.
constexpr float kHullMarginMetres = 0.01f;

struct GeometryMaker {
    using Made = std::unique_ptr<btCollisionShape>;

    Made operator()(const Collider::Box& box) const {
        return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(box.size * scale) / 2.0f, kLeastSizeMetres)));
    }
    Made operator()(const Collider::Sphere& sphere) const {
        const Vec3 size = glm::abs(scale);
        return std::make_unique<btSphereShape>(sphere.radius * std::max({size.x, size.y, size.z}));
    }
    Made operator()(const Collider::Capsule& capsule) const {
        const Vec3 size = glm::abs(scale);
        const float radius = capsule.radius * std::max(size.x, size.z);
        // Bullet measures a capsule between the centres of its caps, so both radii come off:
        // height 2 with radius 0.5 leaves 1. Height 0.8 would leave -0.2 and gets 0.001 instead.
        return std::make_unique<btCapsuleShape>(radius,
                                                std::max(capsule.height * size.y - 2 * radius, kLeastSizeMetres));
    }
    Made operator()(const Collider::Triangles& triangles) const {
        if (triangles.mesh && !triangles.convex && triangles.mesh->Tree())
            return std::make_unique<btScaledBvhTriangleMeshShape>(triangles.mesh->Tree(), ToBullet(scale));
        // A mesh whose Tree() is null also arrives here, convex or not. With vertices it becomes a
        // hull, without any a tiny sphere, so the geometry is never null.
        if (!triangles.mesh || triangles.mesh->Vertices().empty())
            return std::make_unique<btSphereShape>(kLeastSizeMetres);
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kHullMarginMetres);
        for (const Vec3& vertex : triangles.mesh->Vertices())
            hull->addPoint(ToBullet(vertex * scale), false);
        // Adding the points with `false` put off the bounds, which are worked out once here
        // instead of for every point.
        hull->recalcLocalAabb();
        return hull;
    }

    Vec3 scale;
};

} // namespace

btDbvtVolume BoundsOf(const btCollisionShape& geometry, const btTransform& pose) {
    btVector3 low, high;
    geometry.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

Shape::Shape(Collider& collider, std::uint32_t id) : collider(collider), id(id) {}

Shape::~Shape() = default;

void Shape::Build(const Collider::Form& form, Vec3 worldScale) {
    scale = worldScale;
    geometry = std::visit(GeometryMaker{scale}, form);
    geometry->setUserPointer(this);
    const auto* triangles = std::get_if<Collider::Triangles>(&form);
    // Replaced only after the old geometry is gone, since that may point into the old mesh.
    mesh = triangles ? triangles->mesh : nullptr;
    layer = collider.Layer();
    collidingLayers = Physics::CollidingLayers(layer);
    trigger = collider.IsTrigger();
    outdated = false;
}

} // namespace fc::physics
