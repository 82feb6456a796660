/*
 * Describes a joint to the Simulation as one frame seen from two bodies. The constructor turns the
 * frame's x axis onto the limb, OnCreate measures the frame from the connected object, and
 * OnEnable and OnDisable add and remove the joint.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/backend/Simulation.h"
#include "engine/scene/GameObject.h"

namespace fc {

RagdollJoint::RagdollJoint(Rigidbody& connectedBody, Vec3 axis, float swingLimit, float twistLimit)
    : connectedBody(connectedBody), swingLimit(swingLimit), twistLimit(twistLimit),
      ownRotation(FromToRotation(kRight, axis)) {}

// Measured once rather than in OnEnable, so a joint switched off and on again keeps its rest pose
// even if the limbs have moved.
void RagdollJoint::OnCreate() {
    const GameObject& connected = connectedBody->Owner();
    connectedPosition = connected.InverseTransformDirection(Owner().Position() - connected.Position());
    // Read from the right: joint frame to own object, to world, to connected object.
    connectedRotation = Inverse(connected.Rotation()) * Owner().Rotation() * ownRotation;
}

void RagdollJoint::OnEnable() {
    using physics::ToBullet;
    Global<physics::Simulation>().AddJoint({.owner = this,
                                            .first = Owner().Require<Rigidbody>(),
                                            .second = connectedBody,
                                            .inFirst = ToBullet({}, ownRotation),
                                            .inSecond = ToBullet(connectedPosition, connectedRotation),
                                            .swingRadians = swingLimit * kDegToRad,
                                            .twistRadians = twistLimit * kDegToRad});
}

void RagdollJoint::OnDisable() {
    Global<physics::Simulation>().RemoveJoint(*this);
}

} // namespace fc
