/*
 * Assembles the car's physics and sound components once, then drives them on two clocks. In each
 * physics step the input record is copied into members, its switches are acted on and the
 * components advance; once a frame GetInput turns those members into the driver inputs that later
 * steps use. Pedals and steering thus reach the wheels only after a frame update, while the engine
 * switch goes straight through. Both clocks stand still until InitializeEngine has finished.
 */
#include "game/vehicle/physics/CarEngine.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/aero/AerodynamicResistance.h"
#include "game/vehicle/physics/aero/BaseElaron.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/physics/effects/EngineAntilag.h"
#include "game/vehicle/physics/effects/Skidmarks.h"
#include "game/vehicle/physics/wear/CarDamage.h"
#include "game/vehicle/physics/wear/FuelTank.h"
#include "game/vehicle/sound/EngineSound.h"
#include "game/vehicle/sound/SoundController.h"

namespace fc {
namespace {

/// The lock shrinks with speed, as if to vanish here, but a tenth of it always remains.
constexpr float kNoLockAtKmh = 200;
constexpr float kLeastLock = 0.1f;
constexpr float kBlinkerArmsAtSteer = 0.3f, kBlinkerCancelsWithinSteer = 0.1f;
constexpr float kButtonSteerSeconds = 2, kButtonSteerReleaseSeconds = 1;
constexpr float kCruiseThrottle = 0.2f;
constexpr float kLeastCruiseMetresPerSecond = 1;

} // namespace

// Defined here, where EngineAntilag is a complete type, as the unique_ptr to it requires.
CarEngine::CarEngine() = default;

CarEngine::~CarEngine() = default;

void CarEngine::InitializeEngine(const CarEngineSetup& setup) {
    GameObject& car = Owner();
    body = car.Require<Rigidbody>();
    axles = car.AddComponent<Axles>();
    const auto [frontLeft, frontRight, backLeft, backRight] = setup.wheels;
    axles->InitializeAxles(frontLeft, frontRight, backLeft, backRight, setup.frontWheel, setup.backWheel);

    cardynamics = car.AddComponent<CarDynamics>();
    cardynamics->InitializeCarDynamics(setup.centerOfMass, *axles);
    if (setup.skidmarks && *setup.skidmarks)
        cardynamics->skidmarks = Instantiate(*setup.skidmarks).GetComponent<Skidmarks>();

    // The tank and the drivetrain need each other: the tank is added first so that it can be
    // passed on, and is initialised only once the drivetrain is ready.
    fuelTank = car.AddComponent<FuelTank>();
    drivetrain = car.AddComponent<Drivetrain>();
    drivetrain->InitializeDriveTrain(setup.engine, setup.gearbox, *this, *axles, fuelTank, setup.normalModeValues);
    drivetrain->EngageSportMode(false);
    engineAntilag = std::make_unique<EngineAntilag>(setup.engine, setup.exhaustFlameHolder);
    isElectric = setup.engine.isElectric;
    fuelTank->InitializeFuelTank(*drivetrain, setup.tankCapacity, setup.currentFuel);
    gear = drivetrain->neutral;

    aerodynamicResistance = car.AddComponent<AerodynamicResistance>();
    aerodynamicResistance->InitializeAerodynamics(setup.aerodynamics, *cardynamics);
    InitializeSounds(setup);
    carDamage = car.AddComponent<CarDamage>();
    carDamage->InitializeCarDamage(setup.currentDamage, setup.maxDamage, setup.gameType);

    for (Wheel* wheel : axles->allWheels)
        wheel->InitializeWheel();
    drivetrain->Shift(drivetrain->neutral, true);
    elaron = setup.elaron;
    initialized = true;
}

void CarEngine::InitializeSounds(const CarEngineSetup& setup) {
    soundController = Owner().AddComponent<SoundController>();
    soundController->InitializeSoundController(setup.masterVolume, setup.carSounds, *this, *cardynamics, *drivetrain,
                                               *axles);
    // A given template wins over the named set. If the named one yields null, the car goes without
    // an engine sound, which is why engineSound is checked before each use.
    GameObject* set = setup.engineSound && *setup.engineSound
                          ? &Instantiate(*setup.engineSound, &Owner())
                          : Instantiate("CarSoundsPrefabs/" + EnumName(setup.engineSoundName), &Owner());
    if (set)
        engineSound = set->Require<EngineSound>().Initialize(*drivetrain, setup.masterVolume);
}

void CarEngine::CarEngineFixedUpdate(InputProperties& input) {
    if (!initialized)
        return;
    accelerationPercent = input.accelerationPercent;
    // The speed is that of the previous step. At 100 km/h half of the lock remains; at 190 the
    // formula gives 0.05, which is raised to 0.1.
    steerPercent = input.steerPercent * std::max(1 - veloKmh / kNoLockAtKmh, kLeastLock);
    brakePercent = input.brakePercent;
    CancelBlinkers(input);
    ApplySwitches(input);

    CarControllerFixedUpdate();
    cardynamics->CarDynamicsFixedUpdate();
    drivetrain->DrivetrainFixedUpdate();
    aerodynamicResistance->AerodynamicFixedUpdate();
    soundController->SoundControllrFixedUpdate();
    fuelTank->FuelTankFixedUpdate();
    if (elaron)
        elaron->UpdateElaron(veloKmh, accelerationPercent, brakePercent);
}

// Works in two stages, on the steering already reduced by speed. Reaching 0.3 towards a lit
// blinker marks it; coming back within 0.1 switches it off. The gap keeps a small correction from
// cancelling it: 0.2 and back to 0 leaves the blinker on.
void CarEngine::CancelBlinkers(InputProperties& input) {
    const bool turningRight = steerPercent >= kBlinkerArmsAtSteer && input.rightBlinker;
    const bool turningLeft = steerPercent <= -kBlinkerArmsAtSteer && input.leftBlinker;
    if (turningRight || turningLeft) {
        disableBlinkerRight = turningRight;
        disableBlinkerLeft = turningLeft;
    }
    if (std::abs(steerPercent) < kBlinkerCancelsWithinSteer) {
        // The mark is used up here, so a blinker lit again on a straight road waits for its own
        // turn.
        if (std::exchange(disableBlinkerLeft, false))
            input.leftBlinker = false;
        if (std::exchange(disableBlinkerRight, false))
            input.rightBlinker = false;
    }
}

void CarEngine::ApplySwitches(const InputProperties& input) {
    handbrake = input.handbrake;
    driver.startEngineInput = engineOn = input.engineOn;
    if (std::exchange(sportMode, input.sportMode) != input.sportMode) {
        if (engineSound)
            engineSound->SetVolumeIfSportMode(sportMode);
        drivetrain->EngageSportMode(sportMode);
    }
    SelectDirection(input.driveMode);
    if (std::exchange(cruiseControl, input.cruiseControl) != input.cruiseControl)
        cruiseSpeed = Length(body->Velocity());
}

void CarEngine::SelectDirection(bool forward) {
    // driveMode starts as true, so a lever at forward from the outset shifts nothing here and
    // leaves gear at the neutral that InitializeEngine chose.
    if (std::exchange(driveMode, forward) != forward) {
        drivetrain->CancelGearShift();
        gear = forward ? drivetrain->first : drivetrain->firstReverse;
        drivetrain->Shift(gear, true);
    } else if (!forward && drivetrain->startEngine && drivetrain->gear != 0) {
        // Starting the engine selects first, whatever the lever says.
        drivetrain->Shift(gear, true);
    }
}

void CarEngine::CarEngineUpdate(bool isPaused) {
    if (!initialized)
        return;
    CarControllerUpdate();
    engineAntilag->Update(GetRPM(), isPaused);
    soundController->SoundControllrUpdate(isPaused);
    if (engineSound)
        engineSound->UpdateEngineSounds(isPaused);
    carDamage->CarDamageUpdate(veloKmh);
}

// More than a getter: with cruise control on it also sets the body's velocity. The accelerator is
// then replaced by a fixed throttle, while brake and steering pass through.
DriverInput CarEngine::GetInput() {
    if (cruiseControl)
        HoldCruiseSpeed();
    return {.throttleInput = cruiseControl ? kCruiseThrottle : accelerationPercent,
            .brakeInput = brakePercent,
            .steerInput = steerPercent,
            .handbrakeInput = handbrake ? 1.0f : 0.0f,
            .clutchInput = 0,
            .startEngineInput = engineOn,
            .targetGear = gear};
}

void CarEngine::HoldCruiseSpeed() {
    // A car that has just been set down is only settling; holding that direction would drive it into the ground.
    const Vec3 velocity = body->Velocity();
    // Only the length of the velocity changes: (3, 0, 4) with a cruise speed of 10 becomes (6, 0,
    // 8).
    if (!body->IsKinematic() && Length(Flat(velocity)) >= kLeastCruiseMetresPerSecond)
        body->SetVelocity(Normalized(velocity) * cruiseSpeed);
}

void CarEngine::SetCurrentInput(InputOptions scheme) {
    const bool buttons =
        scheme == InputOptions::Keyboard || scheme == InputOptions::ArrowsLeft || scheme == InputOptions::ArrowsRight;
    // Changes only the base times; the part that grows with speed remains. With buttons and the
    // default 0.1 for each m/s, 10 m/s gives 2 + 0.1 * 10 = 3 seconds.
    tuning.steerTime = buttons ? kButtonSteerSeconds : 0;
    tuning.steerReleaseTime = buttons ? kButtonSteerReleaseSeconds : 0;
}

void CarEngine::SwitchEngineSounds(bool isInterior) {
    if (engineSound)
        engineSound->CameraWasSwitch(isInterior);
}

// Adds a share of the capacity, not of the missing fuel: 0.2 of a tank of 50 adds 10.
void CarEngine::Refill(float percent) {
    fuelTank->SetCurrentFuel(fuelTank->CurrentFuel() + fuelTank->TankCapacity() * percent);
}

// Replaces the stored value, where Refill adds to it: 0.5 with a maximum of 500 passes on 250.
void CarEngine::Repair(float percent) {
    drivetrain->Damaged = false;
    carDamage->SetDamage(carDamage->GetMaxDamage() * percent);
}

void CarEngine::BreakCar() {
    drivetrain->Damaged = true;
}

void CarEngine::SetSlipVeloSmoke() {
    for (Wheel* wheel : axles->allWheels)
        wheel->SetSlipVeloSmoke();
}

void CarEngine::ResetSmooth() {
    drivetrain->ResetToIdle();
    SetSlipVeloSmoke();
}

// GetInput picks the zeros up in the next frame update; a physics step that comes first overwrites
// them from the record.
void CarEngine::TryStop() {
    accelerationPercent = steerPercent = brakePercent = 0;
}

int CarEngine::GetRPM() const {
    return static_cast<int>(drivetrain->rpm);
}

int CarEngine::GetMaxRPM() const {
    return static_cast<int>(drivetrain->engine.maxRPM);
}

int CarEngine::GetMaxPowerRPM() const {
    return static_cast<int>(drivetrain->engine.maxNetPowerRPM);
}

int CarEngine::GetVelocity() const {
    return static_cast<int>(drivetrain->velo * kKmhPerMetrePerSecond);
}

float CarEngine::GetCurrentFuel() const {
    // A tank without capacity reads as empty instead of dividing by zero.
    return fuelTank->TankCapacity() > 0 ? fuelTank->CurrentFuel() / fuelTank->TankCapacity() : 0;
}

float CarEngine::GetDamage() const {
    return carDamage->GetDamage();
}

float CarEngine::GetInstantConsumption() const {
    return drivetrain->currentConsumption;
}

} // namespace fc
