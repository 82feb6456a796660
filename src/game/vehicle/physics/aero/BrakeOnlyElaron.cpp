/*
 * Picks a target pitch from the pedals and the speed, then eases the object's x angle towards it.
 */
#include "game/vehicle/physics/aero/BrakeOnlyElaron.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {

void BrakeOnlyElaron::UpdateElaron(float velocity, float acceleration, float brake) {
    constexpr float kBrakingAbove = 0.1f, kAcceleratingAbove = 0.5f;
    // Stays 0, which folds the wing, when neither pedal is past its threshold. Braking wins if
    // both are.
    float target = 0;
    if (brake > kBrakingAbove)
        target = MaxBrakeRotation *
                 Deployment(velocity, ActivationSpeedForBrake, SpeedForMaxBrakeRotation, BrarkeElaronPercentageCurve);
    else if (acceleration > kAcceleratingAbove)
        target =
            MaxAccelerationRotation * Deployment(velocity, ActivationSpeedForAcceleration,
                                                 SpeedForMaxAccelerationRotation, AccelerationElaronPercentageCurve);

    const Vec3 angles = Owner().LocalEulerAngles();
    // At 5 and a step of 0.02 s, a tenth of the remaining angle is covered.
    Owner().SetLocalEulerAngles({LerpAngle(angles.x, target, RotationSpeed * kFixedDeltaTime), angles.y, angles.z});
}

} // namespace fc
