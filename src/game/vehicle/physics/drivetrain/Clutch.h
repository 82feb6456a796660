#pragma once

namespace fc {

/// Couples the engine to the wheels, up to its torque capacity.
struct Clutch {
    /// The impulse (N m s, at the engine) that brings both sides to one speed within a step of
    /// `dt`, or as much of it as the clutch can carry. Speeds are in rad/s at the engine; the
    /// wheels' inertia and impulse are at the wheels. `ratio` must not be 0.
    float GetDragImpulse(float engine_speed, float drive_speed, float engineInertia, float totalRotationalInertia,
                         float ratio, float wheelImpulse, float engineTorqueImpulse, float dt) const;

    void SetClutchPosition(float value) { clutch_position = value; }
    float GetClutchPosition() const { return clutch_position; }

    float maxTorque = 0;       ///< N m
    float clutch_position = 0; ///< 0 open .. 1 engaged
};

} // namespace fc
