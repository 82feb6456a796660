/*
 * Finds how much impulse the clutch passes between engine and wheels in one step. The wheels'
 * figures are first converted to the engine's side of the gearing, and the result is clamped both
 * ways, as the wheels may drive the engine too.
 */
#include "game/vehicle/physics/drivetrain/Clutch.h"

#include <algorithm>

namespace fc {

float Clutch::GetDragImpulse(float engine_speed, float drive_speed, float engineInertia, float totalRotationalInertia,
                             float ratio, float wheelImpulse, float engineTorqueImpulse, float dt) const {
    // 8 kg m2 at the wheels behind a ratio of 4 count as 0.5 here.
    const float driveInertia = totalRotationalInertia / (ratio * ratio);
    const float speedDiff = engine_speed - drive_speed;
    const float impulseLimit = clutch_position * maxTorque * dt;
    const float impulse = (driveInertia * engineTorqueImpulse + speedDiff * driveInertia * engineInertia -
                           engineInertia * wheelImpulse / ratio) /
                          (driveInertia + engineInertia);
    return std::clamp(impulse, -impulseLimit, impulseLimit);
}

} // namespace fc
