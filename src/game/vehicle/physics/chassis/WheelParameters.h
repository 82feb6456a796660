#pragma once

#include "game/vehicle/physics/tires/TireParameters.h"

namespace fc {

/// What a car model sets for the wheels of one axle.
struct WheelParameters {
    float suspensionTravel = 0.2f;      ///< metres
    float brakeFrictionTorque = 1500;   ///< N m, before the brake balance
    float handbbrakeFrictionTorque = 0; ///< N m
    float maxSteeringAngle = 0;         ///< degrees
    Tires tires = Tires::competition_front;
};

} // namespace fc
