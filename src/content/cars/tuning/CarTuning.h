#pragma once

#include "game/catalogue/CarName.h"
#include "game/vehicle/physics/aero/Aerodynamics.h"
#include "game/vehicle/physics/chassis/WheelParameters.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"
#include "game/vehicle/physics/drivetrain/DrivetrainNormalModeProperties.h"
#include "game/vehicle/physics/drivetrain/Gearbox.h"
#include "game/vehicle/sound/EngineSoundName.h"

namespace fc::content::cars {

/// How a model drives. It follows from the figures that the garage shows, the body's size, and the model's rows in
/// data/cars/{tuning,engines,chassis}.csv.
struct CarTuning {
    float mass = 0; ///< kg
    /// Of its tyres on asphalt.
    float grip = 1;
    CarEngineParameters engine;
    Gearbox gearbox;
    WheelParameters frontWheel, backWheel;
    Aerodynamics aerodynamics;
    EngineSoundName sound{};
};

CarTuning DeriveTuning(CarName car);
DrivetrainNormalModeProperties BuildNormalModeProperties();

} // namespace fc::content::cars
