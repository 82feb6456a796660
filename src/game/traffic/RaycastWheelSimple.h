#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fc {

class Rigidbody;

/// A wheel that is a spring on a ray. Its object's first child is the wheel's graphic, which it turns.
class RaycastWheelSimple : public Component {
public:
    void OnCreate() override;

    /// Pushes the body up off the road, or down towards it when the wheel is in the air. Degrees.
    void GetGround(float currentAngle, float oldSteer);
    bool IsGrounded() const { return grounded; }

    /// Metres.
    float radius = 0.33f;
    /// Newtons at rest; the push grows as the wheel sinks below its radius.
    float spring = 100;
    bool steering = false;

    Ref<GameObject> graphic;

private:
    Ref<Rigidbody> rbParent;
    Ref<GameObject> myTransform;
    LayerMask roadLayer = 0;
    float extendedRadius = 0, compression = 0, suspensionLength = 0;
    bool grounded = false;
};

} // namespace fc
