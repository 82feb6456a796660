#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace fc {

namespace physics {
class Body;
class Simulation;
} // namespace physics

enum class ForceMode {
    Force,   ///< Newtons, acting over the next step only.
    Impulse, ///< Newton seconds, acting at once.
};

/// World axes along which, or about which, a body does not move.
struct FrozenAxes {
    bool x = false, y = false, z = false;
};

/// Moves its object by physics, with every Collider at or below the object as its shape. Vectors are in the world
/// unless said otherwise, in metres, seconds, kilograms and radians.
///
/// Setting the object's pose teleports the body and keeps its velocity; deactivating it stops it. A kinematic body
/// stays wherever its object is put, has no velocity and ignores forces; like a sleeping one, it costs nothing.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float mass = 1);
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool isKinematic);
    void SetUseGravity(bool use);
    /// `FreezeRotation({.x = true, .z = true})` keeps a body upright.
    void FreezeRotation(FrozenAxes axes);
    void FreezePosition(FrozenAxes axes);

    /// From the object's origin along its axes, ignoring its scale. The middle of its solid colliders until it is set.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    /// About the object's axes. That of the box round its solid colliders until it is set.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(Vec3 inertia);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 point) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// For steering a body in every step: unlike teleports, these are drawn smoothly.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Rebuild(); }
    void OnPoseChanged() override;

    /// Each step multiplies the velocity by 1 - drag x step.
    float drag = 0, angularDrag = 0.05f;
    /// Between steps the object glides from the last pose but one to the last. Switch this off for a body that is
    /// also moved in every frame, as by root motion.
    bool interpolate = true;

private:
    friend class physics::Body;
    friend class physics::Simulation;

    void Rebuild();
    /// The body brought up to date; null while switched off.
    physics::Body* Synced() const;
    /// The same, but null for a kinematic body too.
    physics::Body* Dynamic() const { return kinematic ? nullptr : Synced(); }

    float mass;
    bool kinematic = false, useGravity = true;
    FrozenAxes frozenRotation, frozenPosition;
    std::optional<Vec3> centerOfMass, inertiaTensor;
    std::unique_ptr<physics::Body> body;
};

} // namespace fc
