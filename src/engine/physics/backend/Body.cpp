/*
 * Carries poses and motion between a scene object and its Bullet rigid body. Enter picks out the
 * solid shapes, sets up the collision shape and then joins the world or parks; Leave undoes this
 * and has to come before the next Enter. In a step BeginStep runs before Bullet moves the body and
 * EndStep after it, and Show then writes the result to the object. FollowObject compares the
 * object with what was last shown, which is how it tells a teleport from the body's own movement.
 */
#include "engine/physics/backend/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/backend/Shape.h"
#include "engine/scene/GameObject.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace fc::physics {
namespace {

// Bullet's own thresholds would put a walking person to sleep.
constexpr float kSleepMetresPerSecond = 0.08f;
constexpr float kSleepRadiansPerSecond = 0.15f;

btVector3 FreedomOf(FrozenAxes frozen) {
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

// A solid box about its middle: 12 kg with sides 1, 2 and 3 gives (13, 10, 5).
btVector3 BoxInertia(float mass, const btVector3& size) {
    const btVector3 squared = size * size;
    return btVector3(squared.y() + squared.z(), squared.x() + squared.z(), squared.x() + squared.y()) * (mass / 12);
}

} // namespace

Body::Body(btDiscreteDynamicsWorld& world, GameObject& object, Rigidbody* owner, std::uint32_t id)
    : object(object), owner(owner), id(id), rigid(0, nullptr, nullptr), world(world),
      pose(ToBullet(object.Position(), object.Rotation())), steppedPose(pose), previousPose(pose),
      shownPosition(object.Position()), shownRotation(object.Rotation()) {
    rigid.setUserPointer(this);
    // Otherwise addRigidBody would replace the gravity from ApplySettings with the world's.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setSleepingThresholds(kSleepMetresPerSecond, kSleepRadiansPerSecond);
}

Body::~Body() {
    Leave();
}

void Body::Enter() {
    outdated = false;
    LayerMask layers = 0, collidingLayers = 0;
    for (Shape* shape : shapes) {
        if (shape->trigger)
            continue;
        solids.push_back(shape);
        // The broadphase sees the union of all the solids' layers; LayersMeet then decides for
        // single pairs of shapes.
        layers |= MaskOf(shape->layer);
        collidingLayers |= shape->collidingLayers;
    }

    if (owner) {
        BuildCompound();
        ApplySettings();
    } else if (!solids.empty()) {
        rigid.setCollisionShape(solids.front()->geometry.get());
    }
    // Needs the centre from BuildCompound, and comes before the body is added so that its
    // broadphase box starts in the right place.
    PlaceRigid();

    const int group = static_cast<int>(layers), mask = static_cast<int>(collidingLayers);
    simulated = owner && !owner->kinematic;
    rigid.forceActivationState(simulated ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setDeactivationTime(0);
    // Bullet renews island tags only for objects in its world, so a parked body would keep the one
    // it had while dynamic.
    rigid.setIslandTag(-1);
    rigid.setCompanionId(-1);
    if (simulated) {
        world.addRigidBody(&rigid, group, mask);
    } else if (!solids.empty()) {
        const btCollisionShape& geometry = *rigid.getCollisionShape();
        const btDbvtVolume bounds = BoundsOf(geometry, rigid.getWorldTransform());
        rigid.setBroadphaseHandle(world.getBroadphase()->createProxy(
            bounds.Mins(), bounds.Maxs(), geometry.getShapeType(), &rigid, group, mask, world.getDispatcher()));
    }
}

void Body::Leave() {
    if (std::exchange(simulated, false)) {
        world.removeRigidBody(&rigid);
    } else if (btBroadphaseProxy* proxy = rigid.getBroadphaseHandle()) {
        world.getBroadphase()->destroyProxy(proxy, world.getDispatcher());
        rigid.setBroadphaseHandle(nullptr);
    }
    solids.clear();
    outdated = true;
}

void Body::BuildCompound() {
    // Used as it is by a body without solids: a one metre cube, which at 12 kg has an inertia of 2
    // about each axis. The first solid replaces it.
    btDbvtVolume extent = btDbvtVolume::FromCR({0, 0, 0}, 0.5f);
    for (const Shape* shape : solids) {
        const btDbvtVolume bounds = BoundsOf(*shape->geometry, shape->inBody);
        Merge(shape == solids.front() ? bounds : extent, bounds, extent);
    }
    center = owner->centerOfMass ? ToBullet(*owner->centerOfMass) : extent.Center();
    inertia = owner->inertiaTensor ? ToBullet(*owner->inertiaTensor) : BoxInertia(owner->mass, extent.Lengths());

    // Bullet turns a body about its shape's origin, so the shapes are shifted to put the centre of mass there.
    compound = std::make_unique<btCompoundShape>();
    for (const Shape* shape : solids)
        compound->addChildShape(btTransform(shape->inBody.getBasis(), shape->inBody.getOrigin() - center),
                                shape->geometry.get());
    // Until this call `rigid` may still point at the compound just destroyed, so the body must be
    // out of the world while this runs.
    rigid.setCollisionShape(compound.get());
}

void Body::ApplySettings() {
    const bool dynamic = !owner->kinematic;
    // Mass 0 makes the body static to Bullet, so activate() in PlaceRigid does not wake a
    // kinematic one.
    rigid.setMassProps(dynamic ? owner->mass : 0, dynamic ? inertia : btVector3(0, 0, 0));
    rigid.setGravity(ToBullet(owner->useGravity ? Physics::kGravity : Vec3{}));
    rigid.setLinearFactor(FreedomOf(owner->frozenPosition));
    rigid.setAngularFactor(FreedomOf(owner->frozenRotation));
    depth = 0;
    for (const GameObject* above = object.Parent(); above; above = above->Parent())
        ++depth;
}

btTransform Body::RigidPose() const {
    if (!owner && !solids.empty())
        return pose * solids.front()->inBody;
    // For an unturned object at (5, 0, 0) with its centre at (0, 1, 0), Bullet gets (5, 1, 0).
    // EndStep takes the centre off again.
    return btTransform(pose.getBasis(), pose * center);
}

void Body::PlaceRigid() {
    rigid.setCenterOfMassTransform(RigidPose());
    moved = true;
    shownAtRest = false;
    if (rigid.getBroadphaseHandle())
        world.updateSingleAabb(&rigid);
    rigid.activate();
}

bool Body::FollowObject() {
    const Vec3 position = object.Position();
    const Quat rotation = object.Rotation();
    if ((position == shownPosition && rotation == shownRotation) || !IsFinite(position))
        return false;
    // Between steps the object lags behind the body, so only what was really set is taken over.
    if (std::exchange(shownPosition, position) != position) {
        // If the object is drawn at x = 4.5 while the body is at 5, turning the object alone must
        // leave the body at 5.
        pose.setOrigin(ToBullet(position));
        steppedPose.getOrigin() = previousPose.getOrigin() = pose.getOrigin();
    }
    if (std::exchange(shownRotation, rotation) != rotation) {
        pose.setRotation(ToBullet(rotation));
        steppedPose.getBasis() = previousPose.getBasis() = pose.getBasis();
    }
    PlaceRigid();
    return true;
}

void Body::Steer(const btTransform& newPose) {
    pose = newPose;
    PlaceRigid();
    // Records the steered pose as shown too, so FollowObject does not take it for a teleport.
    Show(1);
}

void Body::Halt() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.clearForces();
    velocityBeforeStep.setZero();
    steppedPose = previousPose = pose;
    if (simulated)
        Show(1);
}

void Body::BeginStep() {
    // Drag x step of 0.1 keeps 90% of the velocity. Above 1 the factor would turn negative and
    // reverse the motion, hence the limit.
    const float kept = std::max(1 - owner->drag * kFixedDeltaTime, 0.0f);
    const float spinKept = std::max(1 - owner->angularDrag * kFixedDeltaTime, 0.0f);
    // Bullet's factors scale forces and impulses but not a velocity that was set directly, so
    // frozen axes are cleared here: (3, 4, 0) with y frozen becomes (3, 0, 0).
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor() * kept);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor() * spinKept);
    velocityBeforeStep = rigid.getLinearVelocity();
}

bool Body::EndStep() {
    // Done for a sleeping body as well, so that both poses agree and no old glide is left over
    // when it wakes.
    previousPose = steppedPose;
    if (!rigid.isActive())
        return false;
    const btTransform& atCenter = rigid.getWorldTransform();
    pose = steppedPose = btTransform(atCenter.getBasis(), atCenter * -center);
    shownAtRest = false;
    return true;
}

void Body::Show(float fraction) {
    if (shownAtRest)
        return;
    // A body at rest is put at its final pose once; later calls return early until EndStep or
    // PlaceRigid clears the flag.
    shownAtRest = !rigid.isActive();
    Vec3 position = FromBullet(pose.getOrigin());
    Quat rotation = FromBullet(pose.getRotation());
    if (owner->interpolate && fraction < 1 && !shownAtRest) {
        position = Lerp(FromBullet(previousPose.getOrigin()), position, fraction);
        rotation = Lerp(FromBullet(previousPose.getRotation()), rotation, fraction);
    }
    object.SetPose(position, rotation);
    // Read back instead of copied from the locals: FollowObject compares exactly, so any rounding
    // in the object would otherwise pass for a teleport.
    shownPosition = object.Position();
    shownRotation = object.Rotation();
}

} // namespace fc::physics
