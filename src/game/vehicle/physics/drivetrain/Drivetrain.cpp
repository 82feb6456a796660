/*
 * Carries torque from the engine through clutch and gearbox to the powered wheels, once per
 * physics step. InitializeDriveTrain has to come first, as it fills the gear table, engine curve
 * and wheel list that the step reads. The engine's speed and the wheels' common speed,
 * differentialSpeed, persist between steps, and the clutch's impulse couples them. Wheels report
 * through wheelImpulse and angularVelocity, and get back a new spin, a locking impulse and a share
 * of inertia.
 */
#include "game/vehicle/physics/drivetrain/Drivetrain.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/CarController.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/wear/FuelTank.h"

namespace fc {
namespace {

// Inertias are in kg m2.
constexpr float kEngineInertia = 0.5f;
constexpr float kDrivetrainInertia = 0.02f;
constexpr float kDifferentialLockCoefficient = 80;
constexpr float kClutchTorqueReserve = 1.6f;
constexpr float kMaxReactionNewtonMetres = 2000;
constexpr float kRevLimiterSeconds = 0.15f;
constexpr float kDefaultShiftSeconds = 0.5f;
constexpr float kIdleFadeRpm = 500;
constexpr double kStarterBurstSeconds = 0.1, kStarterPauseSeconds = 0.2;
/// Turns metres of wheel diameter times rpm into km/h.
constexpr float kKmhPerDiameterRpm = 0.1885f;
/// Slower driving burns fuel as this speed does.
constexpr float kLeastConsumptionKmh = 50;
constexpr float kSecondsPerHour = 3600;
constexpr float kMetresPer100Km = 100000;

} // namespace

bool Drivetrain::InitializeDriveTrain(const CarEngineParameters& carProperties, const Gearbox& gearbox,
                                      CarController& controller, Axles& carAxles, FuelTank* fuelTank,
                                      NormalModeValues normalMode) {
    body = Owner().Require<Rigidbody>();
    carController = controller;
    axles = carAxles;
    fuelTanks = fuelTank;
    normalModeValues = normalMode;

    parameters = carProperties;
    parameters.fuelConsumptionAtConstantSpeed = std::max(parameters.fuelConsumptionAtConstantSpeed, 0.0f);
    // UpdateConsumption divides by this speed, hence the floor of 1.
    parameters.fuelConsumptionSpeed = std::max(parameters.fuelConsumptionSpeed, 1.0f);
    engine = TorqueCurve(parameters);
    // An idle of 1000 rpm gives 1700 here and 1200 for disengageRPM.
    engageRPM = engine.minRPM + std::max(engine.minRPM * 0.7f, 250.0f);
    disengageRPM = engine.minRPM + std::max(engine.minRPM * 0.2f, 200.0f);

    const bool accepted = LoadGearbox(gearbox);
    SetTransmission(parameters.transmission);
    CalcClutchTorque();
    // Reads the last gear and the front wheel's radius, so it has to follow LoadGearbox and the
    // axles.
    RPMAtSpeedInLastGear = CalcRPMAtSpeedInLastGear(parameters.fuelConsumptionSpeed);
    return accepted;
}

// Finds the gears by the 0 that marks neutral. The ratios {-3, 0, 3.2, 2.1} give neutral 1, first
// 2 and firstReverse 0. The search runs from the back, so with several zeros the last one counts.
bool Drivetrain::LoadGearbox(const Gearbox& gearbox) {
    gearRatios = gearbox.gearRatios;
    finalDriveRatio = gearbox.finalDriveRatio;
    shiftTime = gearbox.shiftTime > 0 ? gearbox.shiftTime : kDefaultShiftSeconds;

    const auto lastZero = std::find(gearRatios.rbegin(), gearRatios.rend(), 0.0f);
    // A 0 in the last place is refused as well, because no forward gear would follow it. The
    // fallback table of a single 0 keeps all the indices valid.
    if (lastZero == gearRatios.rend() || lastZero == gearRatios.rbegin()) {
        Log::Error(
            "Velkor: Neutral gear (a gear with value 0) is missing in gearRatios array. Neutral gear is mandatory ({})",
            Owner().Name());
        gearRatios = {0};
        gear = neutral = first = firstReverse = 0;
        return false;
    }
    gear = neutral = static_cast<int>(gearRatios.rend() - lastZero) - 1;
    first = neutral + 1;
    firstReverse = neutral - 1;
    return true;
}

void Drivetrain::CalcClutchTorque() {
    // The reserve lets the clutch hold more than the engine can give: 250 N m net makes 400.
    clutch.maxTorque = std::nearbyint(kClutchTorqueReserve * engine.maxNetTorque);
}

float Drivetrain::CalcRPMAtSpeedInLastGear(float speed) const {
    const float diameter = 2 * axles->frontAxle.leftWheel->radius;
    // 130 km/h with a last gear of 0.8, a final drive of 4 and a radius of 0.34 m comes to about
    // 3245 rpm.
    return speed * std::abs(gearRatios.back()) * finalDriveRatio / (diameter * kKmhPerDiameterRpm);
}

void Drivetrain::EngageSportMode(bool sportMode) {
    engine.SetMaxPower(parameters.maxPower * (sportMode ? 1 : normalModeValues.PowerPercentage));
    shiftUpRPM = sportMode ? parameters.shiftUpRPM : parameters.shiftUpRPMSlow;
    shiftDownRPM = sportMode ? parameters.shiftDownRPM : parameters.shiftDownRPMSlow;
    // A shift point of 0 stands for the engine's rpm of peak power.
    if (shiftUpRPM == 0)
        shiftUpRPM = engine.maxPowerRPM;
}

void Drivetrain::SetTransmission(Transmissions transmission) {
    poweredWheels.clear();
    for (Axle* axle : axles->AllAxles()) {
        // XWD keeps the powered flags that the axles already carry; the other layouts overwrite
        // them.
        if (transmission != Transmissions::XWD) {
            const Axle& onlyDriven = transmission == Transmissions::FWD ? axles->frontAxle : axles->rearAxle;
            axle->powered = transmission == Transmissions::AWD || axle == &onlyDriven;
        }
        for (Wheel* wheel : axle->wheels) {
            // DriveWheels writes these for powered wheels only, so a wheel that loses its drive
            // would keep the old values.
            wheel->lockingTorqueImpulse = wheel->drivetrainInertia = 0;
            wheel->isPowered = axle->powered;
            if (axle->powered)
                poweredWheels.emplace_back(wheel);
        }
    }
    drivetrainFraction = poweredWheels.empty() ? 0 : 1 / static_cast<float>(poweredWheels.size());
}

void Drivetrain::ResetToIdle() {
    rpm = engine.minRPM;
    engineAngularVelo = rpm * kRadiansPerSecondPerRpm;
    differentialSpeed = 0;
}

bool Drivetrain::OnGround() const {
    // Unpowered wheels don't count, and a car with no powered wheel gets false.
    return std::ranges::any_of(poweredWheels, [](const Wheel* wheel) { return wheel->onGroundDown; });
}

void Drivetrain::DrivetrainFixedUpdate() {
    ratio = gearRatios[gear] * finalDriveRatio;
    velo = std::abs(Dot(body->Velocity(), Owner().Forward()));
    UpdateIdleThrottle();

    ControlClutch();
    if (changingGear)
        ContinueGearChange();
    else
        lastShiftTime = 0;
    ChooseGear();

    // Has to be read before UpdateEngineTorque, which clears startTorque and may set it anew.
    const bool stopped = rpm < kStoppedBelowRpm && startTorque == 0;
    UpdateConsumption();
    UpdateEngineTorque();
    LimitEngineSpeed();
    DriveWheels(stopped);
    UpdateRevLimiter();
    CheckStallGuard();
}

void Drivetrain::UpdateIdleThrottle() {
    const float band = Clamp(engine.maxRPM * 0.05f, 0, engine.minRPM * 0.7f);
    const float aboveIdle = std::max(rpm - engine.minRPM, 0.0f);
    // With 1000 rpm idle and a 7200 rpm maximum the band is 360 rpm wide. The throttle is full at
    // idle or below, 28 percent of that at 1360, and 0 beyond.
    idlethrottle = aboveIdle <= band ? (1 - aboveIdle / kIdleFadeRpm) * engine.idlethrottleMinRPMDown : 0;
}

void Drivetrain::UpdateConsumption() {
    if (!fuelTanks)
        return;
    if (RPMAtSpeedInLastGear != 0) {
        const float pace =
            std::max(velo * kKmhPerMetrePerSecond, kLeastConsumptionKmh) / parameters.fuelConsumptionSpeed;
        const float secondsToCover100Km = 100 / parameters.fuelConsumptionSpeed * kSecondsPerHour;
        // Tanks per second. At the reference speed in top gear and full throttle, pace and the rpm
        // cancel out: 9 tanks per 100 km at 130 km/h are 9 in 2769 s, or 0.00325.
        istantConsumption = Square(pace) * rpm * throttle * parameters.fuelConsumptionAtConstantSpeed /
                            (RPMAtSpeedInLastGear * secondsToCover100Km);
    }
    // Dividing by a speed near 0 would make the figure explode, so it reads 0 up to 1 m/s.
    currentConsumption = velo > 1 ? istantConsumption / velo * kMetresPer100Km : 0;
    fuel = fuelTanks->CurrentFuel() != 0;
}

void Drivetrain::UpdateEngineTorque() {
    // Runs after UpdateConsumption, which would otherwise turn fuel back on from the tank.
    if (Damaged)
        startEngine = fuel = false;
    const float torque = startEngine && fuel ? engine.CalcEngineTorque(throttle + startThrottle, rpm) : 0;
    // The startThrottle just used came from the last step. RunStarter below sets the next step's,
    // and the startTorque that still counts in this one.
    startTorque = startThrottle = 0;
    if (!startEngine) {
        // With the engine off, canStall lets LimitEngineSpeed take the speed down to 0 instead of
        // holding it at idle.
        gear = neutral;
        canStall = true;
    }
    netTorque = rpm < kStoppedBelowRpm ? 0 : torque - engine.CalcEngineFrictionTorque(rpm);
    RunStarter();
    netTorqueImpulse = (netTorque + startTorque) * kFixedDeltaTime;
}

// Cranks in bursts while the engine is below idle. Here duration is the moment a burst ends, not
// its length: a burst begun at 10.0 s ends at 10.1, and the first step after that blocks the
// starter for 0.2 s.
void Drivetrain::RunStarter() {
    const double now = Time::PreciseNow();
    const bool belowIdle = rpm < engine.minRPM;
    // Between bursts the throttle still helps in proportion: 0.75 at a quarter of the idle speed.
    if (belowIdle)
        startThrottle = 1 - rpm / engine.minRPM;
    if (!belowIdle || !startEngine || now <= nextStartImpulse) {
        duration = 0;
        return;
    }
    if (duration == 0)
        duration = now + kStarterBurstSeconds;
    if (now > duration)
        nextStartImpulse = now + kStarterPauseSeconds;
    startThrottle = 1;
    startTorque = fuel ? engine.idleNetTorque : 0;
}

void Drivetrain::LimitEngineSpeed() {
    if (engineAngularVelo >= engine.maxRPM * kRadiansPerSecondPerRpm)
        revLimiterTriggered = true;
    // Until canStall is set, the engine is held at idle however hard the wheels drag on it.
    const float leastRpm = canStall ? 0 : engine.minRPM;
    engineAngularVelo = std::max(engineAngularVelo, leastRpm * kRadiansPerSecondPerRpm);
    rpm = std::max(engineAngularVelo * kRpmPerRadianPerSecond, leastRpm);
}

// Lets engine and wheels exchange one clutch impulse, then spreads the new common speed over the
// powered wheels. Their mean spin is taken first, because the loop below changes each wheel in
// turn.
void Drivetrain::DriveWheels(bool engineStopped) {
    float wheelImpulse = 0, inertia = kDrivetrainInertia, meanSpin = 0;
    wheelTireVelo = 0;
    for (const Wheel* wheel : poweredWheels) {
        wheelImpulse += wheel->wheelImpulse;
        inertia += wheel->rotationalInertia;
        meanSpin += wheel->angularVelocity * drivetrainFraction;
        wheelTireVelo += wheel->wheelTireVelo * drivetrainFraction;
    }
    if (engineStopped)
        differentialSpeed = wheelImpulse = 0;

    // Nothing is coupled in neutral or with the clutch open, and GetDragImpulse divides by the
    // ratio, so 0 must not reach it.
    if (ratio == 0 || clutch.GetClutchPosition() == 0) {
        clutchDragImpulse = 0;
        differentialSpeed = meanSpin;
        SetClutch(0);
        // A freely revving engine rocks the body.
        body->AddTorque(-kForward * Clamp(netTorque, -kMaxReactionNewtonMetres, kMaxReactionNewtonMetres));
    } else {
        clutchDragImpulse = clutch.GetDragImpulse(engineAngularVelo, differentialSpeed * ratio, kEngineInertia, inertia,
                                                  ratio, wheelImpulse, netTorqueImpulse, kFixedDeltaTime);
    }
    engineAngularVelo += (netTorqueImpulse - clutchDragImpulse) / kEngineInertia;
    // What the engine loses the wheels gain, multiplied by the ratio as torque is in a gearbox.
    differentialSpeed += (wheelImpulse + clutchDragImpulse * ratio) / inertia;
    if (std::isnan(differentialSpeed))
        differentialSpeed = 0;

    for (Wheel* wheel : poweredWheels) {
        if (ratio != 0)
            wheel->angularVelocity =
                std::min(wheel->angularVelocity, engine.maxRPM / (std::abs(ratio) * kRpmPerRadianPerSecond));
        // Pulls the wheels together like a partly locked differential: one turning 2 rad/s faster
        // than the mean gets a braking 160 N m over the step.
        wheel->lockingTorqueImpulse =
            (meanSpin - wheel->angularVelocity) * kDifferentialLockCoefficient * kFixedDeltaTime;
        // The same shift for every wheel keeps their differences: 48 and 52 rad/s with a new
        // common speed of 51 become 49 and 53.
        wheel->angularVelocity += differentialSpeed - meanSpin;
        wheel->drivetrainInertia = drivetrainFraction * Square(ratio) * kDrivetrainInertia * clutch.GetClutchPosition();
    }
}

// Keeps the limiter on for 0.15 s after it triggers, then raises revLimiterReleased for a single
// step. Triggering again meanwhile doesn't restart the timer.
void Drivetrain::UpdateRevLimiter() {
    revLimiterReleased = false;
    if (!revLimiterTriggered)
        return;
    revLimiterTimer += kFixedDeltaTime;
    if (revLimiterTimer >= kRevLimiterSeconds) {
        revLimiterTimer = 0;
        revLimiterTriggered = false;
        revLimiterReleased = true;
    }
}

void Drivetrain::CheckStallGuard() {
    // Completes a start: past disengageRPM the engine may no longer stall, and first gear goes in.
    // As canStall is then false, this happens once per start.
    if (startEngine && canStall && rpm > disengageRPM) {
        canStall = false;
        gear = first;
    }
}

} // namespace fc
