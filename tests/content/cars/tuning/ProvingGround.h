#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/catalogue/CarName.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/CarEngine.h"
#include "support/EngineTest.h"

namespace fc {

/// One car on a wide flat road, driven through its input record as a level would drive it.
class ProvingGround : public EngineTest {
protected:
    ProvingGround();

    /// Replaces the car with a new one at the origin, facing +z. `adjust` may change what it is built from.
    void Build(CarName model, const std::function<void(CarEngineSetup&)>& adjust = {});
    /// A solid box on the given layer.
    static GameObject& AddBlock(int layer, Vec3 size, Vec3 position);

    /// Runs until `done`, at most that long, and returns the time taken. `done` may also work the controls. It is a
    /// failure if the car ever leans far or a value is not finite.
    float DriveUntil(const std::function<bool()>& done, float seconds);
    void DriveFor(float seconds);
    /// Full throttle, then off it.
    float AccelerateTo(float kmh, float seconds = 40);
    float BrakeToStop();
    /// Minutes that a tank would last in town: six short blocks at 42 km/h, slowing for three junctions and waiting
    /// at the lights of three.
    float MeasureTownMinutes();

    GameObject& Body() const { return car->Owner(); }
    /// Negative in reverse.
    float Kmh() const;

    InputProperties input;
    /// Build gives the car the levels bought for its model, as the game's car loader does.
    bool withUpgrades = false;
    Ref<CarEngine> car;
    /// The furthest that the car has leaned from upright, in degrees.
    float worstLean = 0;
};

} // namespace fc
