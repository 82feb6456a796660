/*
 * Puts one car through single situations on the proving ground: stalled engines, empty tanks,
 * slopes, walls, blinkers, smoke and sound. The fixture's constructor has already built a taxi,
 * and a test that needs another model or altered parts calls Build again, which replaces the car
 * and clears the input. Tests steer by writing to `input` and letting frames run, then read speed,
 * damage or effects from the car. The driving helpers return the time they took, so a limit just
 * under the allowed time tells "it happened" from "it timed out".
 */
#include "ProvingGround.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/sound/SoundController.h"

namespace fc {
namespace {

class Driving : public ProvingGround {
protected:
    Driving() { Build(CarName::CrownVicTaxi); }
};

TEST_F(Driving, AnEngineThatIsStoppedWhileCrankingRunsDown) {
    for (const bool broken : {false, true}) {
        // Build also resets `input`, so the second pass starts with the engine switched off again
        // instead of inheriting the first pass's state.
        Build(CarName::CrownVicTaxi);
        input.engineOn = true;
        DriveUntil([&] { return car->GetRPM() > 0; }, 1);
        // Both arms of the conditional need the same type, hence the cast of the assignment to
        // void.
        broken ? car->BreakCar() : void(input.engineOn = false);
        DriveFor(3);
        EXPECT_LT(car->GetRPM(), 20);
    }
    // The loop ends on the broken pass, so the car at hand is the broken one and this repair has
    // something to mend.
    car->Repair(1);
    EXPECT_LT(AccelerateTo(20), 4);
}

TEST_F(Driving, AnEmptyTankGivesNoDriveUntilItIsRefilled) {
    Build(CarName::CrownVicTaxi, [](CarEngineSetup& setup) { setup.currentFuel = 0; });
    // The result is dropped because the car is expected to run out the 3 seconds; what counts is
    // the speed that is left.
    AccelerateTo(1, 3);
    EXPECT_LT(Kmh(), 0.1f);
    car->Refill(2);
    // Fuel is a fraction of a tank. Refilling an empty one by 2 has to stop at exactly 1.
    EXPECT_EQ(car->GetCurrentFuel(), 1);
    EXPECT_LT(AccelerateTo(20), 4);
}

TEST_F(Driving, AGearboxWithoutNeutralIsRefused) {
    for (const std::vector<float>& ratios : {std::vector<float>{-3, 3, 2}, std::vector<float>{}}) {
        // The capture has to exist before Build, which is where the message is logged. A new one
        // in each pass keeps the count per gearbox.
        const LogCapture log;
        Build(CarName::CrownVicTaxi, [&](CarEngineSetup& setup) { setup.gearbox.gearRatios = ratios; });
        EXPECT_EQ(log.Count("Neutral gear is mandatory"), 1);
        AccelerateTo(1, 3);
        EXPECT_LT(std::abs(Kmh()), 0.1f);
    }
}

TEST_F(Driving, TheGearboxShiftsUpEvenIfItsShiftPointIsPassedJustAfterAShift) {
    // Second gear is so close to first that the engine is back at the shift point within the delay between shifts.
    Build(CarName::CrownVicTaxi, [](CarEngineSetup& setup) {
        // Going from 3 to 2.99 lowers the engine speed by only a third of a per cent, for example
        // from 6000 to 5980 rpm. A gearbox that gave up at that point would run into the 15 second
        // limit and fail the comparison with 14.
        setup.gearbox = {.gearRatios = {-3, 0, 3, 2.99f, 1.5f}, .finalDriveRatio = 4, .shiftTime = 0.6f};
    });
    EXPECT_LT(AccelerateTo(65, 15), 14);
}

TEST_F(Driving, AStartedEngineStaysInReverse) {
    input.driveMode = false;
    DriveFor(1);
    AccelerateTo(10, 5);
    // AccelerateTo stops on the absolute speed, so it would be satisfied by 10 km/h forwards too.
    // The sign is what proves the direction.
    EXPECT_LT(Kmh(), -9.9f);
}

TEST_F(Driving, CruiseControlHoldsTheSpeedButNotACarThatWasPutDown) {
    AccelerateTo(50);
    // AccelerateTo has already let go of the throttle, so whatever keeps the car at 50 from here
    // on is the cruise control.
    input.cruiseControl = true;
    DriveFor(6);
    EXPECT_NEAR(Kmh(), 50, 1);

    // The car is moved while kinematic, as a level would put it down, and released after a tenth
    // of a second. The checks then ask that it has neither sunk into the road nor set off again
    // towards 50 km/h.
    car->body->SetKinematic(true);
    Body().SetPose({0, 0.5f, 0}, {});
    car->ResetSmooth();
    DriveFor(0.1f);
    car->body->SetKinematic(false);
    DriveFor(0.4f);
    EXPECT_GT(Body().Position().y, -0.15f);
    EXPECT_LT(std::abs(Kmh()), 5);
}

TEST_F(Driving, ACarThatIsResetAfterATeleportStaysWhereItWasPut) {
    AccelerateTo(80);
    // At 80 km/h, or 22 m/s, any motion that survived the teleport would carry the car some 44 m
    // in the two seconds below, far beyond the half metre allowed.
    car->body->SetVelocity({});
    Body().SetPose({}, {});
    car->ResetSmooth();
    DriveFor(2);
    EXPECT_LT(Length(Body().Position()), 0.5f);
}

TEST_F(Driving, TheHandbrakeHoldsOnASlope) {
    // The slab's top lies near y = 31 at its middle, so the car, turned by the same angles, drops
    // only about 0.1 m onto it. Pitch and roll together tilt it by about 8.9 degrees, which stays
    // below the 15 at which DriveUntil reports a failure.
    AddBlock(GameLayers::roadLayer, {200, 2, 200}, {0, 30, 0}).SetEulerAngles({-8, 0, 4});
    Body().SetPose({0, 31.1f, 0}, Euler(-8, 0, 4));
    input.handbrake = true;
    DriveFor(3);
    const Vec3 parked = Body().Position();
    DriveFor(5);
    EXPECT_LT(Distance(parked, Body().Position()), 0.3f);
    input.handbrake = false;
    DriveFor(3);
    // The nose points uphill and the engine was never started, so a released car rolls backwards
    // and its speed is negative.
    EXPECT_LT(Kmh(), -5);
}

TEST_F(Driving, WheelsIgnoreTriggersOnTheirLayers) {
    // The box's upper half reaches 0.2 m above the road. Wheels that took it for ground would lift
    // the body by that much, twenty times the tolerance.
    AddBlock(GameLayers::waterLayer, {20, 0.4f, 20}, {}).Require<Collider>().SetTrigger(true);
    DriveFor(2);
    EXPECT_NEAR(Body().Position().y, 0, 0.01f);
}

TEST_F(Driving, AWallDoesDamageByMomentumOnceUntilTheCarDrivesClear) {
    DriveFor(1);
    // The wall is 2 m deep, so its near face is at z = 3.2, and the car reaches it well within the
    // second at 10 m/s.
    AddBlock(GameLayers::buildingCollidersLayer, {20, 10, 2}, {0, 5, 4.2f});
    car->body->SetVelocity({0, 0, 10});
    DriveFor(1);
    const float damage = car->GetDamage();
    // The expected damage is momentum in thousands divided by 500: a car of 1800 kg would get 18 /
    // 500 = 0.036.
    EXPECT_NEAR(damage, car->body->Mass() * 10 / 1000 / 500, 0.008f);
    // Now the car keeps pushing at the wall under full throttle. It must not get through, and the
    // lasting contact may add less than a third to the damage of the first blow.
    AccelerateTo(50, 4);
    EXPECT_LT(Body().Position().z, 1.2f);
    EXPECT_LT(car->GetDamage(), damage * 1.3f);
}

TEST_F(Driving, WhatHasNoBodyOrNoSignalIsDrivenThroughHarmlessly) {
    // The solid block starts at z = 7 and the trigger below spans z = 3 to 5, so both lie in the
    // car's path. AddBlock gives them a collider and no rigidbody.
    AddBlock(GameLayers::propsDynamicLayer, {20, 10, 2}, {0, 5, 8});
    AddBlock(GameLayers::waterLayer, {20, 10, 2}, {0, 5, 4}).Require<Collider>().SetTrigger(true);
    AccelerateTo(30, 6);
    EXPECT_LT(Body().Position().z, 6) << "it ran into the block";
    EXPECT_EQ(car->GetDamage(), 0);
}

TEST_F(Driving, ACarGlancesOffAWallAndDrivesOn) {
    AddBlock(GameLayers::buildingCollidersLayer, {2, 10, 200}, {0, 5, 80}).SetEulerAngles({0, 20, 0});
    // The taxi cannot reach 200 km/h in 12 seconds, so this is full throttle for the whole time,
    // before, during and after the impact. The wall is turned by 20 degrees, and the heading has
    // to end up roughly along it, between 10 and 40.
    AccelerateTo(200, 12);
    EXPECT_GT(car->GetDamage(), 0);
    EXPECT_GT(Kmh(), 55);
    EXPECT_NEAR(YawOf(Body().Forward()), 25, 15);
}

TEST_F(Driving, ABlinkerCancelsAfterARealTurnOnly) {
    // Negative steering is to the left. A slight left turn and a turn to the other side both leave
    // the left blinker on; only the firm left turn cancels it, and only once the wheel is back
    // near the middle.
    for (const auto& [steer, staysOn] : {std::pair{-0.25f, true}, {0.5f, true}, {-0.5f, false}}) {
        input.leftBlinker = true;
        input.steerPercent = steer;
        DriveFor(0.1f);
        EXPECT_TRUE(input.leftBlinker);
        input.steerPercent = 0.05f;
        DriveFor(0.1f);
        EXPECT_EQ(input.leftBlinker, staysOn) << steer;
    }
}

TEST_F(Driving, LockedWheelsSmokeOnADryRoadAndSprayOnAWetOne) {
    Wheel& rear = *car->axles->rearAxle.leftWheel;
    AccelerateTo(70);
    EXPECT_TRUE(rear.skidSmoke->Particles().empty());
    input.handbrake = true;
    DriveFor(0.6f);
    EXPECT_TRUE(rear.skidSmoke->IsPlaying());
    EXPECT_FALSE(rear.tireRain->IsPlaying());
    rear.CheckIfRaining(true);
    DriveFor(0.2f);
    // Particles already in the air may outlive the emitter, so this asks whether smoke is still
    // being made and not whether some is left.
    EXPECT_FALSE(rear.skidSmoke->IsPlaying());
    EXPECT_FALSE(rear.tireRain->Particles().empty());
}

TEST_F(Driving, APauseSilencesTheWindAndTheSkiddingTyres) {
    AccelerateTo(90);
    input.handbrake = true;
    DriveFor(0.3f);
    const SoundController& sounds = Body().Require<SoundController>();
    const auto loudestSkid = [&] {
        float loudest = 0;
        for (const AudioSource* skid : sounds.SkidSources())
            loudest = std::max(loudest, skid->volume);
        return loudest;
    };
    EXPECT_GT(sounds.WindSource()->volume, 0.1f);
    EXPECT_GT(loudestSkid(), 0.01f);
    // Called directly, and with no frame run afterwards: TestDriver passes false in its own
    // Update, so the next frame would end the pause before the volumes were read.
    car->CarEngineUpdate(true);
    EXPECT_EQ(sounds.WindSource()->volume, 0);
    EXPECT_EQ(loudestSkid(), 0);
}

TEST_F(Driving, AnExhaustPopsFlamesAtSportShiftsOnly) {
    GameObject& holder = GameObject::Create("Exhaust");
    holder.CreateChild("Outlet");
    Build(CarName::Ferrari812, [&](CarEngineSetup& setup) { setup.exhaustFlameHolder = &holder; });
    // The outlet was created without any component, so a particle system found under the holder
    // must have come from Build. That is why it is looked up only now.
    const ParticleSystem& flame = *holder.GetComponentInChildren<ParticleSystem>();
    input.engineOn = true;
    input.accelerationPercent = 1;
    // DriveUntil gives back the full 4 seconds only if no flame was seen on the way, although the
    // car was accelerating hard all the time.
    EXPECT_GT(DriveUntil([&] { return flame.IsPlaying(); }, 4), 3.9f);
    input.sportMode = true;
    EXPECT_LT(DriveUntil([&] { return flame.IsPlaying(); }, 8), 7.9f);
}

} // namespace
} // namespace fc
