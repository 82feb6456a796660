#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/physics/chassis/SuspensionSettings.h"
#include "game/vehicle/physics/chassis/WheelParameters.h"

#include <vector>

namespace fc {

class Wheel;

/// A pair of wheels and the settings that they share.
struct Axle {
    Ref<Wheel> leftWheel, rightWheel;
    /// Those of the two that exist, left first.
    std::vector<Ref<Wheel>> wheels;
    bool powered = false;

    SuspensionSettings suspension;
    float antiRollBarRate = 10000; ///< N/m
    /// N m, before the brake balance.
    float brakeFrictionTorque = 1500, handbrakeFrictionTorque = 0;
    float maxSteeringAngle = 0; ///< Degrees, as is the camber.
    float forwardGripFactor = 1.25f, sidewaysGripFactor = 1.15f;
    float camber = 0, deltaCamber = 0;
    Tires tires = Tires::competition_front;
    float tiresPressure = 250, optimalTiresPressure = 250; ///< kPa
};

/// Groups a car's wheels by axle.
class Axles final : public Component {
public:
    /// N/m of every spring for each kilogram of the car, so that all cars ride at the same height.
    static constexpr float springPerKg = 21.8f;

    /// The car's Rigidbody must have its final mass.
    void InitializeAxles(Wheel* frontLeftWheel, Wheel* frontRightWheel, Wheel* backLeftWheel, Wheel* backRightWheel,
                         const WheelParameters& frontWheelProperties, const WheelParameters& backWheelsProperties);
    /// Warns of missing wheels.
    void CheckWheels() const;
    /// Gives each wheel its corner and rebuilds the lists.
    void SetWheels();
    /// Front, rear, then the others.
    std::vector<Axle*> AllAxles();

    Axle frontAxle, rearAxle;
    std::vector<Axle> otherAxles;
    /// In the order of the axles.
    std::vector<Ref<Wheel>> allWheels;
};

} // namespace fc
