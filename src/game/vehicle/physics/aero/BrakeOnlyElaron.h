#pragma once

#include "engine/core/Curve.h"
#include "game/vehicle/physics/aero/BaseElaron.h"

namespace fc {

/// A wing that pitches up as an air brake at speed, and a little the other way under throttle.
/// Angles are degrees about the object's x axis, speeds km/h.
class BrakeOnlyElaron final : public BaseElaron {
public:
    void UpdateElaron(float velocity, float acceleration, float brake) override;

    float MaxBrakeRotation = 25, MaxAccelerationRotation = -10;
    /// The share of the remaining turn that is made in a second.
    float RotationSpeed = 5;
    float ActivationSpeedForBrake = 100, ActivationSpeedForAcceleration = 100;
    float SpeedForMaxBrakeRotation = 200, SpeedForMaxAccelerationRotation = 200;
    Curve BrarkeElaronPercentageCurve{{0, 0}, {1, 1}};
    Curve AccelerationElaronPercentageCurve{{0, 0}, {1, 1}};
};

} // namespace fc
