#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "game/vehicle/physics/aero/BaseElaron.h"

namespace fc {

/// A wing that rises with speed (km/h).
class LiftElaron final : public BaseElaron {
public:
    void UpdateElaron(float velocity, float acceleration, float brake) override;

    /// Lowered and raised.
    Vec3 localStartPosition, localEndPosition;
    float activationSpeedForLift = 100, speedForMaxLift = 130;
    /// The share of the remaining way that is covered in a second.
    float liftSpeed = 5;
    Curve liftElaronPercentageCurve{{0, 0}, {1, 1}};
};

} // namespace fc
