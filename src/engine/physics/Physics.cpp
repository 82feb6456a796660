/*
 * Answers rays and overlap queries from the Simulation's shape index and keeps the table of layers
 * that collide. Queries go through SyncedShapes, which applies pending changes first. Raycast
 * reduces to Linecast, and the two overlap functions to Overlapping.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/backend/Geometry.h"
#include "engine/physics/backend/Simulation.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <array>

namespace fc::Physics {
namespace {

using namespace physics;

/// Longer than any world, yet short enough to keep a hit exact to a millimetre or so.
constexpr float kLongestRayMetres = 10000;

struct LayerMatrix {
    LayerMatrix() { rows.fill(kAllLayers); }
    std::array<LayerMask, kLayerCount> rows;
};

const ShapeIndex& SyncedShapes() {
    Simulation& simulation = Global<Simulation>();
    simulation.Sync();
    return simulation.Shapes();
}

// Near narrows the shapes down by bounding box, and Overlap then tests the real forms. A sphere
// can miss a shape whose box touches its own.
std::vector<Collider*> Overlapping(const btCollisionShape& volume, Vec3 center, LayerMask mask, Triggers triggers) {
    const btTransform pose = ToBullet(center, {});
    std::vector<Shape*> shapes;
    SyncedShapes().Near(BoundsOf(volume, pose), {mask, true, triggers == Triggers::Include}, shapes);
    std::vector<Collider*> found;
    for (const Shape* shape : shapes)
        if (Overlap({volume, pose}, shape->Placed()))
            found.push_back(&shape->collider);
    return found;
}

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    // An infinite distance becomes kLongestRayMetres. A negative one becomes 0, which makes both
    // ends equal, so Linecast reports no hit.
    return Linecast(origin, origin + Normalized(direction) * Clamp(maxDistance, 0, kLongestRayMetres), mask, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    if (from == to || !IsFinite(to - from))
        return std::nullopt;
    const auto hit = SyncedShapes().Cast(ToBullet(from), ToBullet(to), {mask, true, triggers == Triggers::Include});
    if (!hit)
        return std::nullopt;
    // The fraction runs from 0 at `from` to 1 at `to`: on a 10 m line, 0.25 is a hit at 2.5 m.
    return RaycastHit{.point = Lerp(from, to, hit->fraction),
                      .normal = FromBullet(hit->normal),
                      .distance = Distance(from, to) * hit->fraction,
                      .collider = hit->shape->collider};
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Overlapping(btSphereShape(radius), center, mask, triggers);
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask, Triggers triggers) {
    return Overlapping(btBoxShape(ToBullet(halfExtents)), center, mask, triggers);
}

void SetCollidingLayers(int layer, LayerMask others) {
    // The table must stay symmetric, so the bit of `layer` is set or cleared in the other rows as
    // well. With layer 3 and a mask of just layer 5, row 5 gains bit 3, the remaining rows lose
    // it, and row 3 becomes the mask.
    auto& rows = Global<LayerMatrix>().rows;
    for (int other = 0; other < kLayerCount; ++other)
        rows[other] = InMask(others, other) ? rows[other] | MaskOf(layer) : rows[other] & ~MaskOf(layer);
    rows.at(layer) = others;
}

LayerMask CollidingLayers(int layer) {
    // Throws std::out_of_range for a layer outside 0 to kLayerCount - 1.
    return Global<LayerMatrix>().rows.at(layer);
}

} // namespace fc::Physics
