/*
 * Drives the Bullet world and keeps it in step with the scene. Components queue their shapes and
 * bodies; Sync rebuilds what is outdated, shapes first, then bodies, and refreshes the index. Step
 * syncs, connects joints, advances Bullet once, gathers contacts, places the moved shapes, syncs
 * again and scans for triggers before it delivers any report. A body leaves the world before its
 * shapes or joints change and enters again in SyncBody.
 */
#include "engine/physics/backend/Simulation.h"

#include "engine/core/Parallel.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace fc::physics {
namespace {

/// Re-parenting leaves a scale a rounding error off, which is no reason to rebuild a shape.
constexpr float kScaleTolerance = 1e-4f;

/// Two parked bodies have nothing to say to each other.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto parked = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(parked(a) && parked(b));
    }
};

/// Built from local poses alone, so it stays the same to the last bit however the body moves.
btTransform PoseInBody(const Collider& collider, const GameObject& bodyObject) {
    // Climbs from the collider's object to the body's, which must be the same object or one above
    // it. The body object's own position and rotation are left out, but its world scale counts: a
    // centre at x = 1 on an unscaled child at x = 2, under a body scaled by 2, ends at 6.
    Vec3 position = collider.Center();
    Quat rotation;
    for (const GameObject* object = &collider.Owner(); object != &bodyObject; object = object->Parent()) {
        position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * position);
        rotation = object->LocalRotation() * rotation;
    }
    return ToBullet(bodyObject.WorldScale() * position, rotation);
}

} // namespace

struct Simulation::Bullet {
    Bullet() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then refreshes the boxes of active objects only, so sleeping and static ones cost
        // nothing here.
        world.setForceUpdateAllAabbs(false);
    }

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last and so destroyed first, while the parts it points to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : bullet(std::make_unique<Bullet>()) {}

Simulation::~Simulation() = default;

void Simulation::Run(Phase phase) {
    if (phase == Phase::BeforeSteps)
        Show(1);
    else if (phase == Phase::Physics)
        Step();
    else if (phase == Phase::AfterSteps)
        Show(Time::StepFraction());
}

void Simulation::Show(float fraction) {
    Sync();
    for (Body* body : simulated)
        body->Show(fraction);
}

void Simulation::Step() {
    Sync();
    ConnectJoints();
    for (Body* body : simulated)
        body->BeginStep();
    // With 0 substeps Bullet advances exactly once by the given time, without saving up or
    // interpolating.
    bullet->world.stepSimulation(kFixedDeltaTime, 0);
    contacts.Update(bullet->dispatcher, reports);
    for (Body* body : simulated) {
        if (body->EndStep())
            PlaceShapes(*body);
        body->Show(1);
    }

    // Works off whatever the loop above has queued, so that the trigger scan meets current bounds.
    Sync();
    triggers.Update(index, reports);
    // What the hooks cause is reported after the next step.
    std::swap(reports, delivering);
    // If a hook removes a shape, its exit reports go into `reports`. Looping over the other vector
    // keeps this loop valid.
    for (const Report& report : delivering)
        report.Deliver();
    delivering.clear();
}

// A queue entry may outlive its shape or body, so the Ref, the pointer and the `queued` flag are
// all checked. Clearing the flag as the entry is handled makes a second entry for the same shape
// or body do nothing.
void Simulation::Sync() {
    if (queuedColliders.empty() && queuedBodies.empty())
        return;
    BuildTrees();
    // Syncing a shape may queue bodies, but never the other way round.
    for (const Ref<Collider>& collider : queuedColliders)
        if (collider && collider->shape && std::exchange(collider->shape->queued, false))
            SyncShape(*collider->shape);
    queuedColliders.clear();
    for (const Ref<Rigidbody>& owner : queuedBodies)
        if (owner && owner->body && std::exchange(owner->body->queued, false))
            SyncBody(*owner->body);
    queuedBodies.clear();
    index.Balance();
}

void Simulation::BuildTrees() const {
    // A city's first sync meets thousands of meshes. Their search trees are plain data of their own, and the slow part,
    // so they are made side by side.
    std::vector<const CollisionMesh*> meshes;
    for (const Ref<Collider>& collider : queuedColliders)
        if (collider && collider->shape && collider->shape->queued)
            if (const auto* triangles = std::get_if<Collider::Triangles>(&collider->form);
                triangles && triangles->mesh && !triangles->convex)
                meshes.push_back(triangles->mesh.get());
    // Sorting brings equal pointers together for `unique`. A mesh shared by many colliders is then
    // built by one thread only, not by several at once.
    std::ranges::sort(meshes);
    meshes.erase(std::ranges::unique(meshes).begin(), meshes.end());
    ParallelFor(static_cast<int>(meshes.size()), [&](int index) { meshes[index]->Tree(); });
}

// The new shape has neither geometry nor body until the next sync. Its id comes from the counter
// that bodies use too, so it is unique but not consecutive.
std::unique_ptr<Shape> Simulation::CreateShape(Collider& collider) {
    auto shape = std::make_unique<Shape>(collider, ++lastId);
    Enqueue(*shape);
    return shape;
}

void Simulation::Enqueue(Shape& shape) {
    if (!std::exchange(shape.queued, true))
        queuedColliders.emplace_back(shape.collider);
}

// Clears the pointers to the shape from its overlap partners, the moved list, the tree and its
// body. It must run while the shape and its collider still exist, because the exit reports refer
// to the collider.
void Simulation::RemoveShape(Shape& shape) {
    triggers.Remove(shape, reports);
    index.Remove(shape);
    Detach(shape);
}

std::unique_ptr<Body> Simulation::CreateBody(Rigidbody& owner) {
    auto body = std::make_unique<Body>(bullet->world, owner.Owner(), &owner, ++lastId);
    Enqueue(*body);
    return body;
}

void Simulation::Enqueue(Body& body) {
    // Scenery has no owner and is never queued; SyncShape syncs it directly.
    if (body.owner && !std::exchange(body.queued, true))
        queuedBodies.emplace_back(body.owner);
}

void Simulation::RemoveBody(Body& body) {
    Withdraw(body);
    for (Shape* shape : body.shapes) {
        shape->body = nullptr;
        // Forces the shape through Attach, which finds it another body. Without the mark,
        // SyncShape could go on to use the null pointer set above.
        shape->outdated = true;
        Enqueue(*shape);
    }
}

void Simulation::SyncShape(Shape& shape) {
    const GameObject& object = shape.collider.Owner();
    // An object reports a change only if its pose has been read since the last one.
    object.PoseVersion();
    const Vec3 scale = object.WorldScale();
    if (shape.outdated || Distance(scale, shape.scale) > kScaleTolerance) {
        // Both removals come before Build, which may change the trigger flag that selects the tree
        // and destroys the geometry that the body was entered with.
        index.Remove(shape);
        if (shape.body)
            Withdraw(*shape.body);
        shape.Build(shape.collider.form, scale);
        Attach(shape);
    }

    Body& body = *shape.body;
    // An exact comparison works because the pose comes from local poses, which the body's own
    // motion leaves untouched.
    if (const btTransform inBody = PoseInBody(shape.collider, body.object); !(inBody == shape.inBody)) {
        shape.inBody = inBody;
        body.moved = true;
        // A trigger that shifts within its body only needs placing again, while a solid makes the
        // body leave the world and enter anew.
        if (!shape.trigger)
            Withdraw(body);
        Enqueue(body);
    }
    if (shape.scenery)
        SyncBody(body);
}

void Simulation::Attach(Shape& shape) {
    const Rigidbody* owner = shape.collider.AttachedRigidbody();
    Body* body = owner && owner->body ? owner->body.get() : shape.scenery.get();
    // The body stays if the shape already belongs to it. Otherwise Detach drops any scenery too,
    // so a collider that comes under a Rigidbody gives up its own body.
    if (!body || body != shape.body) {
        Detach(shape);
        if (!body) {
            shape.scenery = std::make_unique<Body>(bullet->world, shape.collider.Owner(), nullptr, ++lastId);
            body = shape.scenery.get();
        }
        shape.body = body;
        body->shapes.push_back(&shape);
    }
    Withdraw(*body);
}

void Simulation::Detach(Shape& shape) {
    if (Body* body = std::exchange(shape.body, nullptr)) {
        Withdraw(*body);
        std::erase(body->shapes, &shape);
    }
    // Last, because `body` may be this very scenery.
    shape.scenery.reset();
}

void Simulation::SyncBody(Body& body) {
    // Sleeping bodies would not notice that what they rest on has moved, so they are woken.
    if (body.FollowObject() && !body.IsSimulated())
        WakeAround(body);
    if (body.outdated) {
        TakeOut(body);
        body.Enter();
        // Inserting behind equal depths keeps the list sorted: a new depth 1 among 0, 1, 1, 2 goes
        // before the 2.
        if (body.IsSimulated())
            simulated.insert(std::ranges::upper_bound(simulated, body.depth, {}, &Body::depth), &body);
        // TakeOut has dropped this body's constraints; the next step makes them again.
        jointsChanged = true;
    }
    if (body.moved)
        PlaceShapes(body);
}

void Simulation::Withdraw(Body& body) {
    TakeOut(body);
    Enqueue(body);
}

// The order matters: waking needs the body's broadphase box, and the constraints refer to its
// rigid body, so both are dealt with before it leaves.
void Simulation::TakeOut(Body& body) {
    WakeAround(body);
    if (body.rigid.getNumConstraintRefs() > 0) {
        for (Joint& joint : joints)
            if (joint.constraint && (&joint.constraint->getRigidBodyA() == &body.rigid ||
                                     &joint.constraint->getRigidBodyB() == &body.rigid))
                Disconnect(joint);
    }
    if (body.IsSimulated())
        std::erase(simulated, &body);
    body.Leave();
}

void Simulation::PlaceShapes(Body& body) {
    body.moved = false;
    for (Shape* shape : body.shapes) {
        shape->pose = body.Pose() * shape->inBody;
        shape->bounds = BoundsOf(*shape->geometry, shape->pose);
        index.Place(*shape);
        // Solids are noted as well as triggers, so a solid that moves into a resting trigger is
        // found by its own scan.
        triggers.NoteMoved(*shape);
    }
}

void Simulation::WakeAround(const Body& body) {
    const btBroadphaseProxy* place = body.rigid.getBroadphaseHandle();
    // A body outside the world has no box, hence nothing around it to wake.
    if (!place)
        return;
    for (Body* other : simulated) {
        const btBroadphaseProxy& near = *other->rigid.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(place->m_aabbMin, place->m_aabbMax, near.m_aabbMin, near.m_aabbMax))
            other->rigid.activate();
    }
}

void Simulation::AddJoint(const JointSettings& settings) {
    joints.push_back({settings, nullptr});
    jointsChanged = true;
}

void Simulation::RemoveJoint(const Component& owner) {
    const auto joint = std::ranges::find(joints, &owner, [](const Joint& each) { return each.settings.owner; });
    if (joint == joints.end())
        return;
    Disconnect(*joint);
    joints.erase(joint);
}

void Simulation::ConnectJoints() {
    if (!std::exchange(jointsChanged, false))
        return;
    for (Joint& joint : joints) {
        const JointSettings& settings = joint.settings;
        Body* first = settings.first ? settings.first->body.get() : nullptr;
        Body* second = settings.second ? settings.second->body.get() : nullptr;
        // A joint that is not ready is skipped without setting the flag again. The next body to
        // enter sets it in SyncBody, and the joint gets another try.
        if (joint.constraint || !first || !second || !(first->IsSimulated() || second->IsSimulated()))
            continue;
        const auto fromCenter = [](const btTransform& frame, const Body& body) {
            // Bullet wants frames relative to the centre of mass: a frame at x = 1 on a body
            // centred at x = 0.25 becomes 0.75.
            return btTransform(frame.getBasis(), frame.getOrigin() - body.Center());
        };
        auto cone = std::make_unique<btConeTwistConstraint>(
            first->rigid, second->rigid, fromCenter(settings.inFirst, *first), fromCenter(settings.inSecond, *second));
        cone->setLimit(settings.swingRadians, settings.swingRadians, settings.twistRadians);
        // `true` stops the linked bodies from colliding with each other and also makes Bullet note
        // the constraint on both. TakeOut relies on that count.
        bullet->world.addConstraint(cone.get(), true);
        joint.constraint = std::move(cone);
    }
}

void Simulation::Disconnect(Joint& joint) {
    // The world keeps a bare pointer, so it must let go before the constraint is destroyed.
    if (joint.constraint)
        bullet->world.removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

} // namespace fc::physics
