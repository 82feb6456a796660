/*
 * Boils Bullet's contact manifolds down to one touch for each pair of bodies and compares them
 * with those of the last update to report Enter, Stay and Exit. DescribeContact, called by Bullet
 * as contacts arise, stores in each point which solid of either body is touching; DeepestTouch
 * later reads these indices back. A body's `solids` must therefore keep their order for as long as
 * its contacts exist.
 */
#include "engine/physics/backend/ContactTracker.h"

#include "engine/physics/backend/Body.h"
#include "engine/physics/backend/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace fc::physics {
namespace {

// A touch begins closer than it ends, so that a body that trembles against another reports it once.
constexpr float kTouchBeginsMetres = 0.005f;
constexpr float kTouchEndsMetres = 0.04f;

const Body& BodyOf(const btCollisionObject* object) {
    return *static_cast<const Body*>(object->getUserPointer());
}

/// A contact with a mesh names a passing triangle; the mesh is further up.
const Shape& ShapeOf(const btCollisionObjectWrapper* part) {
    // The loop has no other end, so a colliding geometry or one of its parents must carry its
    // Shape as user pointer.
    while (!part->getCollisionShape()->getUserPointer())
        part = part->m_parent;
    return *static_cast<const Shape*>(part->getCollisionShape()->getUserPointer());
}

// A shape that is not among the solids gives their count, an index that at() in DeepestTouch
// rejects with an exception.
int IndexInBody(const Shape& shape) {
    return static_cast<int>(std::ranges::find(shape.body->solids, &shape) - shape.body->solids.begin());
}

const PhysicMaterial& MaterialOf(const Shape& shape) {
    static const PhysicMaterial kPlain;
    return shape.collider.material ? *shape.collider.material : kPlain;
}

bool LayersMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const Shape*>(first->getUserPointer());
    const auto* b = static_cast<const Shape*>(second->getUserPointer());
    // A part with no Shape of its own has no layer to judge by and is let through.
    return !a || !b || a->Meets(*b);
}

bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                     const btCollisionObjectWrapper* second, int, int) {
    const Shape& a = ShapeOf(first);
    const Shape& b = ShapeOf(second);
    // The slipperier side wins, while bounce is averaged: frictions 0.2 and 0.6 give 0.2,
    // bounciness 0 and 0.5 gives 0.25.
    point.m_combinedFriction = std::min(MaterialOf(a).friction, MaterialOf(b).friction);
    point.m_combinedRestitution = (MaterialOf(a).bounciness + MaterialOf(b).bounciness) / 2;
    point.m_index0 = IndexInBody(a);
    point.m_index1 = IndexInBody(b);
    return true;
}

} // namespace

ContactTracker::ContactTracker() {
    // These are globals of Bullet, so they apply to every world in the process.
    gContactAddedCallback = DescribeContact;
    gCompoundChildShapePairCallback = LayersMeet;
    gCompoundCompoundChildShapePairCallback = LayersMeet;
}

std::optional<ContactTracker::Touch> ContactTracker::DeepestTouch(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    bool pressed = false;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        pressed |= point.getAppliedImpulse() > 0;
        if (!deepest || point.getDistance() < deepest->getDistance())
            deepest = &point;
    }
    // A manifold can exist without points, when two bodies are near each other but do not touch.
    if (!deepest)
        return std::nullopt;

    const Body& a = BodyOf(manifold.getBody0());
    const Body& b = BodyOf(manifold.getBody1());
    const ContactPoint contact{FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB)};
    // The key ignores which body Bullet put first, so a pair is recognised even if the manifold's
    // order changes.
    return Touch{.key = std::minmax(a.id, b.id),
                 .distance = pressed ? std::min(deepest->getDistance(), 0.0f) : deepest->getDistance(),
                 .awake = a.rigid.isActive() || b.rigid.isActive(),
                 .report = {.first = a.solids.at(deepest->m_index0)->collider,
                            .second = b.solids.at(deepest->m_index1)->collider,
                            .relativeVelocity = FromBullet(b.velocityBeforeStep - a.velocityBeforeStep),
                            .contact = contact}};
}

void ContactTracker::Update(btDispatcher& dispatcher, std::vector<Report>& reports) {
    // `previous` is still sorted from the last update, as the binary search requires; `touches`
    // may be searched only after the sort below.
    std::swap(touches, previous);
    touches.clear();
    const auto holds = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::binary_search(list, touch.key, {}, &Touch::key);
    };

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        std::optional<Touch> touch = DeepestTouch(*dispatcher.getManifoldByIndexInternal(i));
        if (!touch)
            continue;
        const bool known = holds(previous, *touch);
        touch->report.stage = known ? Stage::Stay : Stage::Enter;
        // At 0.02 m a known touch goes on, but a new one does not begin.
        if (touch->distance < (known ? kTouchEndsMetres : kTouchBeginsMetres))
            touches.push_back(*touch);
    }
    // Two bodies can share several manifolds. With the nearest first among equal keys, unique()
    // keeps that one.
    std::ranges::stable_sort(touches, {}, [](const Touch& touch) { return std::pair(touch.key, touch.distance); });
    const auto sameKey = [](const Touch& a, const Touch& b) { return a.key == b.key; };
    touches.erase(std::unique(touches.begin(), touches.end(), sameKey), touches.end());

    for (const Touch& touch : previous)
        if (!holds(touches, touch))
            reports.push_back({.first = touch.report.first, .second = touch.report.second, .stage = Stage::Exit});
    // A sleeping pair is not reported but stays in `touches`, so on waking it goes on with Stay
    // and not a second Enter.
    for (const Touch& touch : touches)
        if (touch.awake || touch.report.stage == Stage::Enter)
            reports.push_back(touch.report);
}

} // namespace fc::physics
