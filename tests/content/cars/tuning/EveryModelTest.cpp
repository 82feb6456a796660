/*
 * Runs the same checks on each model in the catalogue, one parameterised test instance per model.
 * The long driving test is a chain of steps on a single car, where each step starts from the
 * speed, gear and position that the last one left. Two further tests look at the model's asset
 * values and at its stability over kerbs under random input. Measured figures are recorded as test
 * properties, so that they can be read even when the limits hold.
 */
#include "ProvingGround.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/physics/aero/Aerodynamics.h"
#include "game/vehicle/physics/chassis/WheelParameters.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/physics/drivetrain/Gearbox.h"

namespace fc {
namespace {

constexpr float kKerbMetres = 0.12f;

class EveryModel : public ProvingGround, public testing::WithParamInterface<CarName> {
protected:
    EveryModel() { Build(GetParam()); }

    // The car is dropped from a little above the road, so it gets three seconds to come to rest.
    // After that it may creep less than a millimetre in two seconds.
    void SettlesAndStandsStill() {
        DriveFor(3);
        const Vec3 parked = Body().Position();
        EXPECT_LT(Length(parked), 0.01f) << "it rests with its origin on the road";
        DriveFor(2);
        EXPECT_LT(Distance(parked, Body().Position()), 0.001f);
    }

    void ReachesAHundredAsItsPowerPromises() {
        input.sportMode = true;
        const float seconds = AccelerateTo(100);
        RecordProperty("seconds_to_100", std::to_string(seconds));
        const float kilogramsPerHorse = static_cast<float>(model.kgToShow) / static_cast<float>(model.hpToShow);
        // The limits follow from the weight per horsepower that is shown to the player. A car of
        // 1500 kg and 150 hp has 10 kg for each, so it has to take between 7 and 15 seconds; a
        // hypercar gets a flat 4.5 as its upper limit.
        EXPECT_GT(seconds, 0.7f * kilogramsPerHorse);
        EXPECT_LT(seconds, model.category == CarCategory::Hypercar ? 4.5f : 4.5f + 1.05f * kilogramsPerHorse);
        if (model.carName == CarName::CrownVicTaxi) {
            EXPECT_NEAR(seconds, 11, 2);
        }
        DriveFor(0.5f);
        // A car with a combustion engine must have shifted up by now, while an electric one must
        // still be in first.
        EXPECT_EQ(car->drivetrain->gear > car->drivetrain->first, !model.isElectric);
        input.sportMode = false;
    }

    void BrakesStraightAndStaysStopped() {
        const float seconds = BrakeToStop();
        RecordProperty("seconds_to_stop", std::to_string(seconds));
        // The car arrives here at close to 100 km/h, or 27.8 m/s, so 3.6 seconds ask for a mean
        // deceleration of about 7.7 m/s².
        EXPECT_LT(seconds, 3.6f);
        EXPECT_LT(std::abs(YawOf(Body().Forward())), 2);
        // BrakeToStop lets go of the pedal as soon as the speed is below 0.5 km/h. Another second
        // on the brake brings the car to a real standstill before its position is noted.
        input.brakePercent = 1;
        DriveFor(1);
        input.brakePercent = 0;
        const Vec3 stopped = Body().Position();
        DriveFor(2);
        EXPECT_LT(Distance(stopped, Body().Position()), 0.3f) << "it does not lurch when the pedal is let go";
        EXPECT_EQ(car->drivetrain->gear, car->drivetrain->first);
    }

    void Reverses() {
        input.driveMode = false;
        AccelerateTo(20, 6);
        EXPECT_LT(Kmh(), -19.9f);
        BrakeToStop();
        // The steps that follow drive forwards, so the selector has to go back.
        input.driveMode = true;
    }

    void CornersAtFullLock() {
        AccelerateTo(60);
        input.steerPercent = 1;
        float worstDrift = 0;
        // The condition is used as a driver here: it holds the speed near 60 by switching the
        // throttle on and off, and by returning false it makes the corner last the full 5 seconds.
        DriveUntil(
            [&] {
                input.accelerationPercent = Kmh() < 60 ? 1 : 0;
                // Drift is the angle on the ground between where the car moves and where it
                // points. A car that slides straight ahead while turned by 20 degrees has a drift
                // of 20.
                worstDrift = std::max(worstDrift, Angle(Flat(car->body->Velocity()), Flat(Body().Forward())));
                return false;
            },
            5);
        RecordProperty("turn_degrees_per_second", std::to_string(car->body->AngularVelocity().y * kRadToDeg));
        RecordProperty("worst_lean_degrees", std::to_string(worstLean));
        RecordProperty("worst_drift_degrees", std::to_string(worstDrift));
        // 0.6 radians per second is about 34 degrees per second, a circle of some 28 m radius at
        // 60 km/h.
        EXPECT_GT(car->body->AngularVelocity().y, 0.6f) << "it turns right, and tightly";
        EXPECT_LT(worstDrift, 15);
        // worstLean is reset only by Build, so in the long test this limit also covers the nose
        // lifting and diving in the earlier sprints and stops.
        EXPECT_LT(worstLean, 4);
    }

    const CarCharacteristics& model = CarDefaults::GetCarCaracteristics(GetParam());
};

TEST_P(EveryModel, PassesTheProvingGround) {
    // The order matters: braking needs the speed from the sprint, and reversing needs the
    // standstill that the town drive ends with. Cornering comes last because it leaves the car
    // moving.
    SettlesAndStandsStill();
    ReachesAHundredAsItsPowerPromises();
    BrakesStraightAndStaysStopped();

    const float minutes = MeasureTownMinutes();
    RecordProperty("tank_minutes", std::to_string(minutes));
    EXPECT_GT(minutes, 15);
    EXPECT_LT(minutes, 30);

    Reverses();
    CornersAtFullLock();
}

TEST_P(EveryModel, HasAssetsWithRealValues) {
    const Car& parts = Body().Require<Car>();
    const CarEngineParameters& engine = *parts.engine;
    EXPECT_GT(engine.maxTorqueRPM, engine.minRPM);
    EXPECT_GT(engine.maxPowerRPM, engine.maxTorqueRPM);
    EXPECT_GT(engine.maxRPM, engine.maxPowerRPM);
    RecordProperty("tanks_per_100km_at_50", std::to_string(engine.fuelConsumptionAtConstantSpeed));
    EXPECT_GT(engine.fuelConsumptionAtConstantSpeed, 0);
    EXPECT_GT(parts.frontWheel->maxSteeringAngle, 30);
    EXPECT_EQ(parts.backWheel->maxSteeringAngle, 0);
    EXPECT_GT(parts.backWheel->handbbrakeFrictionTorque, parts.backWheel->brakeFrictionTorque);
    EXPECT_GT(parts.aerodynamics->Cx * parts.aerodynamics->Area, 0.4f);
    // Three ratios are the least that allow for reverse, neutral and one forward gear.
    EXPECT_GE(parts.gearbox->gearRatios.size(), 3);
    const auto camera = Resources::Load<CameraProperties>("CameraAssets/" + EnumName(GetParam()) + "_Camera");
    // An assertion, as the next line dereferences the camera.
    ASSERT_TRUE(camera);
    const CameraValue& chase = camera->cameraInGame;
    EXPECT_LT(chase.minZoom, chase.basicValue.radius);
    EXPECT_LT(chase.basicValue.radius, chase.maxZoom);
}

TEST_P(EveryModel, MountsAKerbAndStaysUprightUnderAMadDriver) {
    // The centre is at half the height, which puts the top exactly one kerb above the road. The
    // platform spans z = 5 to 15, so at z = 11 the car's origin is 6 m past the edge it climbed.
    AddBlock(GameLayers::roadLayer, {2000, kKerbMetres, 10}, {0, kKerbMetres / 2, 10});
    input.engineOn = true;
    input.accelerationPercent = 0.4f;
    DriveUntil([&] { return Body().Position().z > 11; }, 15);
    EXPECT_NEAR(Body().Position().y, kKerbMetres, 0.04f);

    // Pavements all over the ground, to be crossed at every speed and angle.
    for (float x = -1000; x < 1000; x += 30)
        AddBlock(GameLayers::roadLayer, {6, kKerbMetres, 2000}, {x, kKerbMetres / 2, 0});
    // Seeding with the model's name gives each model its own moves, the same in every run, so a
    // failure can be repeated.
    Rng rng(EnumName(GetParam()));
    // The check inside this loop is the one in DriveUntil, for lean and finite values. Stopping at
    // the first failure keeps a car that has already tipped over from reporting the same thing
    // again for each remaining move.
    for (int move = 0; move < 40 && !HasFailure(); ++move) {
        // Throttle, brake, handbrake and direction are drawn independently, so contradictory
        // mixtures such as full throttle with full brake, or reverse at speed, do occur.
        input.accelerationPercent = rng.Chance(0.8f) ? 1 : 0;
        input.brakePercent = rng.Chance(0.1f) ? 1 : 0;
        input.steerPercent = static_cast<float>(rng.Range(-1, 2));
        input.handbrake = rng.Chance(0.08f);
        input.driveMode = rng.Chance(0.93f);
        input.sportMode = true;
        DriveFor(rng.Range(0.3f, 2.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryModel, testing::ValuesIn(EnumValues<CarName>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc
