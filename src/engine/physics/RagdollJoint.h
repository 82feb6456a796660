#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

class Rigidbody;

/// A ball joint with limits, at its object's origin, between that object's Rigidbody and another. The two do not
/// collide with each other. Their poses when the joint is created are its rest pose.
class RagdollJoint final : public Component {
public:
    /// `axis` runs along the limb, in the object's space. The limits are degrees either way from the rest pose.
    RagdollJoint(Rigidbody& connectedBody, Vec3 axis, float swingLimit, float twistLimit);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> connectedBody;
    float swingLimit, twistLimit;
    /// The joint's frame, whose x axis is the limb, seen from its own object and from the connected one.
    Quat ownRotation, connectedRotation;
    Vec3 connectedPosition;
};

} // namespace fc
