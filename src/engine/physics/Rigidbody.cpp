/*
 * Keeps a body's settings in the component and, while it is enabled, a Body in the Simulation.
 * Most setters store a value and call Rebuild, which marks the body outdated and enqueues it.
 * Velocities, forces and moves skip that and act on the live body at once. Getters whose answer
 * depends on pending settings go through Synced.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/backend/Simulation.h"
#include "engine/scene/GameObject.h"

namespace fc {

using physics::Body;
using physics::FromBullet;
using physics::Simulation;
using physics::ToBullet;

namespace {

// Bullet takes a mass of zero to mean a body that never moves, so zero and negative masses are
// raised to this.
constexpr float kLeastMassKilograms = 1e-4f;

/// The body, woken to take a push. Null if there is none or the push is not a number, which would never wash out.
btRigidBody* WakeFor(Body* body, Vec3 push) {
    if (!body || !IsFinite(push))
        return nullptr;
    // A zero push leaves a sleeping body asleep, so code that adds no force every frame does not
    // keep it awake. The body is still returned, as setting a velocity to zero must take effect.
    if (push != Vec3{})
        body->rigid.activate();
    return &body->rigid;
}

} // namespace

Rigidbody::Rigidbody(float mass) : mass(std::max(mass, kLeastMassKilograms)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
    mass = std::max(kilograms, kLeastMassKilograms);
    Rebuild();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (kinematic == isKinematic)
        return;
    // Pending changes are applied and the body halted while `kinematic` still has its old value;
    // the rebuild then follows the new one.
    if (Body* live = Synced())
        live->Halt();
    kinematic = isKinematic;
    Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
    if (std::exchange(useGravity, use) != use)
        Rebuild();
}

void Rigidbody::FreezeRotation(FrozenAxes axes) {
    frozenRotation = axes;
    Rebuild();
}

void Rigidbody::FreezePosition(FrozenAxes axes) {
    frozenPosition = axes;
    Rebuild();
}

Vec3 Rigidbody::CenterOfMass() const {
    const Body* live = Synced();
    return live ? FromBullet(live->Center()) : centerOfMass.value_or(Vec3{});
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (std::exchange(centerOfMass, local) != local)
        Rebuild();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // The centre is turned but not scaled, so it is in metres along the object's axes.
    return Owner().Position() + Owner().Rotation() * CenterOfMass();
}

Vec3 Rigidbody::InertiaTensor() const {
    const Body* live = Synced();
    // With no body and no tensor set, the mass stands in on all three axes: 2 kg gives (2, 2, 2).
    return live ? FromBullet(live->Inertia()) : inertiaTensor.value_or(Vec3{mass});
}

void Rigidbody::SetInertiaTensor(Vec3 inertia) {
    inertiaTensor = inertia;
    Rebuild();
}

Vec3 Rigidbody::Velocity() const {
    return body ? FromBullet(body->rigid.getLinearVelocity()) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = WakeFor(Dynamic(), velocity))
        rigid->setLinearVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
    return body ? FromBullet(body->rigid.getAngularVelocity()) : Vec3{};
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = WakeFor(Dynamic(), velocity))
        rigid->setAngularVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::PointVelocity(Vec3 point) const {
    const Body* live = Dynamic();
    if (!live)
        return {};
    // Bullet wants the offset from the centre of mass in world axes. A spin of 2 rad/s about y
    // adds (0, 0, -6) m/s at a point 3 m along x.
    return FromBullet(live->rigid.getVelocityInLocalPoint(ToBullet(point) - live->rigid.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // A force gathers until the simulation steps, while an impulse changes the velocity at once:
    // 10 N s on 2 kg adds 5 m/s. Modes other than Force count as impulses.
    if (btRigidBody* rigid = WakeFor(Dynamic(), force))
        mode == ForceMode::Force ? rigid->applyCentralForce(ToBullet(force))
                                 : rigid->applyCentralImpulse(ToBullet(force));
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    // Split into a push through the centre and the torque of its lever arm: 10 N upwards, 2 m
    // along x from the centre, also gives 20 N m about z.
    if (const Body* live = Dynamic()) {
        AddForce(force, mode);
        AddTorque(Cross(point - FromBullet(live->rigid.getCenterOfMassPosition()), force), mode);
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* rigid = WakeFor(Dynamic(), torque);
    if (!rigid)
        return;
    if (mode == ForceMode::Force)
        rigid->applyTorque(ToBullet(torque));
    else
        rigid->applyTorqueImpulse(ToBullet(torque));
}

void Rigidbody::MovePosition(Vec3 position) {
    // Steer takes a whole pose, so the live rotation is passed along unchanged. With no body to
    // steer, the object is simply placed there.
    if (Body* live = Dynamic())
        live->Steer(btTransform(live->Pose().getBasis(), ToBullet(position)));
    else
        Owner().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (Body* live = Dynamic())
        live->Steer(btTransform(ToBullet(glm::normalize(rotation)), live->Pose().getOrigin()));
    else
        Owner().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    const Body* live = Dynamic();
    return !live || !live->rigid.isActive();
}

void Rigidbody::OnEnable() {
    Owner().WatchPose();
    body = Global<Simulation>().CreateBody(*this);
    // Colliders at or below this object may have been scenery or part of a body higher up.
    // Rebuilding them, once the body exists, lets them be assigned anew.
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>())
        collider->Rebuild();
}

void Rigidbody::OnDisable() {
    // Uses the body, so it has to come before the reset.
    Global<Simulation>().RemoveBody(*body);
    body.reset();
}

void Rigidbody::OnPoseChanged() {
    if (body)
        Global<Simulation>().Enqueue(*body);
}

void Rigidbody::Rebuild() {
    if (body)
        body->outdated = true;
    OnPoseChanged();
}

// Null while the component is disabled. Otherwise it applies the queued changes first, so a getter
// called right after a setter sees the new value.
Body* Rigidbody::Synced() const {
    if (body)
        Global<Simulation>().Sync();
    return body.get();
}

} // namespace fc
