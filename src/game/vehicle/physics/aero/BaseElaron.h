#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Curve;

/// An active rear wing, on the object that moves. It is for looks and gives no force.
class BaseElaron : public Component {
public:
    /// In each step. The speed is in km/h, the pedals are 0..1.
    virtual void UpdateElaron(float velocity, float acceleration, float brake) = 0;
    virtual void UpdateBrakeLights(bool active);

    void OnCreate() override { UpdateBrakeLights(false); }

    /// Lamps on the wing, if it has any.
    Ref<GameObject> BrakeLightsHolder;

protected:
    /// 0 below `fromSpeed`, 1 from `fullSpeed` on, and the curve over 0..1 in between.
    static float Deployment(float speed, float fromSpeed, float fullSpeed, const Curve& curve);
};

} // namespace fc
