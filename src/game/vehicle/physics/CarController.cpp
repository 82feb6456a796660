/*
 * Turns the driver's raw inputs into what the wheels and the drivetrain get in each physics step:
 * smoothing first, then the aids, then the throttle limit, then the handover. Brake, throttle and
 * steering persist between steps, so smoothing starts from what the last step left. The aids limit
 * the throttle through maxThrottle, which RunAids resets and LimitThrottle applies, so those two
 * must keep their order.
 */
#include "game/vehicle/physics/CarController.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"

namespace fc {
namespace {

/// Braking harder than this wakes the aids at any speed.
constexpr float kHardBraking = 0.7f;
constexpr float kAssistanceDampingPerSecond = 40;
constexpr float kCounterSteerShare = 0.5f;
// Traction control limits the throttle to between these two, or not at all.
constexpr float kLeastTractionThrottle = 0.5f, kMostTractionThrottle = 0.9f;
constexpr float kStabilityFromMetresPerSecond = 1;
constexpr float kAllowedDriftRadians = 0.1f;
/// In multiples of the tyre's ideal slip.
constexpr float kLockingSlip = 0.7f;

/// How far a control moves in one step if its whole travel takes that long. No time at all means all the way.
float StepOf(float seconds) {
    constexpr float kBeyondAnyTravel = 2;
    return seconds > 0 ? kFixedDeltaTime / seconds : kBeyondAnyTravel;
}

// The rate is the same for a partial move: with 1 second for the whole travel, going from 0.2 to
// 0.6 takes 0.4 seconds. A negative pedal counts as 0.
float FollowPedal(float value, float pedal, float pressSeconds, float releaseSeconds) {
    return MoveTowards(value, std::max(pedal, 0.0f), StepOf(pedal > value ? pressSeconds : releaseSeconds));
}

} // namespace

// Copies the shared asset, so that a later change to this car's tuning leaves the asset alone; if
// it fails to load, the defaults stay.
void CarController::GetValuesFromProperties() {
    if (const auto shared = Resources::Load<CarControllerProperties>(CarControllerProperties::kResourcePath))
        tuning = *shared;
}

void CarController::CarControllerFixedUpdate() {
    velo = cardynamics->velo;
    veloKmh = velo * kKmhPerMetrePerSecond;
    SmoothSteering();
    SmoothPedals();
    RunAids();
    LimitThrottle();
    brake = Clamp01(brake);
    steering = Clamp(steering, -1, 1);
    HandOver();
}

void CarController::SmoothSteering() {
    const float wanted = driver.steerInput;
    const bool towardsCentre = (wanted - steering) * steering < 0;
    float step = towardsCentre ? StepOf(tuning.steerReleaseTime + tuning.veloSteerReleaseTime * velo)
                               : StepOf(tuning.steerTime + tuning.veloSteerTime * velo);
    // The steering is still on the other side of centre. From 0.8 towards -0.3 with a factor of 2,
    // the step is multiplied by 1 + 0.5 * 2 = 2.
    if (wanted * steering < 0)
        step *= 1 + std::abs(std::abs(steering) - std::abs(wanted)) * tuning.steerCorrectionFactor;
    steering = MoveTowards(steering, wanted, step);
}

void CarController::SmoothPedals() {
    const float pedal = drivetrain->changingGear ? 0 : driver.throttleInput;
    throttle =
        tuning.smoothInput ? FollowPedal(throttle, pedal, tuning.throttleTime, tuning.throttleReleaseTime) : pedal;
    brake = tuning.smoothInput ? FollowPedal(brake, driver.brakeInput, tuning.brakesTime, tuning.brakesReleaseTime)
                               : driver.brakeInput;
}

void CarController::RunAids() {
    maxThrottle = 1;
    TCSTriggered = ESPTriggered = ABSTriggered = false;
    const bool forward = drivetrain->ratio > 0;
    const auto awake = [this](float minKmh) {
        return drivetrain->OnGround() && (veloKmh > minKmh || brake > kHardBraking);
    };

    if (tuning.steerAssistance && forward && veloKmh > tuning.SteerAssistanceMinVelocity)
        AssistSteering();
    else
        steerTimer = 0;
    if (tuning.TCS && forward && throttle > drivetrain->idlethrottle && awake(tuning.TCSMinVelocity))
        ControlTraction();
    if (tuning.ESP && forward && awake(tuning.ESPMinVelocity))
        ControlStability();
    if (tuning.ABS && brake > 0 && awake(tuning.ABSMinVelocity))
        ReleaseLockedWheels();
}

void CarController::AssistSteering() {
    float slip = 0;
    for (const Wheel* wheel : axles->allWheels)
        slip += wheel->tire.lateralSlip / static_cast<float>(axles->allWheels.size());
    float maxSteer = std::max(1 - std::abs(slip), -1.0f);
    if (steerTimer <= 1) {
        steerTimer += kFixedDeltaTime;
        maxSteer = 1 - steerTimer + steerTimer * maxSteer;
    }

    // A negative limit means that the car is sliding, and it steers into the slide.
    const float assisted =
        maxSteer > 0 ? Clamp(steering, -maxSteer, maxSteer) : kCounterSteerShare * maxSteer * Sign(slip);
    // Closes only part of the gap in a step. If the damping product were 0.8, a steering of 1 with
    // a target of 0.6 would become 0.92.
    const float steeringVelo = assisted - steering;
    steering =
        assisted - kFixedDeltaTime * steeringVelo * kAssistanceDampingPerSecond * CarDynamics::fixedTimeStepScalar;
}

void CarController::ControlTraction() {
    float slip = 0;
    for (const Wheel* wheel : drivetrain->poweredWheels)
        slip += std::max(wheel->tire.longitudinalSlip, std::abs(wheel->tire.lateralSlip));
    // A slip share of 1.3 with zero thresholds gives a limit of 0.7; 1.8 gives 0.2, which is
    // raised to 0.5; 1 gives 1, and the throttle stays free.
    const float limit = 2 - (slip * drivetrain->drivetrainFraction - tuning.TCSThreshold - tuning.externalTCSThreshold);
    TCSTriggered = limit <= kMostTractionThrottle;
    if (TCSTriggered)
        maxThrottle = std::max(limit, kLeastTractionThrottle);
}

void CarController::ControlStability() {
    if (velo <= kStabilityFromMetresPerSecond)
        return;
    const Vec3 up = Owner().Up();
    const Vec3 travel = Normalized(ProjectOnPlane(body->Velocity(), up));
    // The cross product along up is the sine of the angle between heading and travel; the clamp
    // keeps rounding from pushing it outside the range where asin is defined.
    const float drift = std::asin(Clamp(Dot(Cross(Owner().Forward(), travel), up), -1, 1));
    ESPTriggered = std::abs(drift) > kAllowedDriftRadians;
    if (!ESPTriggered)
        return;

    const float correction = std::abs(drift) * tuning.ESPStrength;
    if (Wheel* outer = drift < 0 ? axles->frontAxle.leftWheel : axles->frontAxle.rightWheel)
        outer->brake = Clamp01(outer->brake + correction);
    // Works on top of the traction limit, so it must run after ControlTraction: 0.7 with a drift
    // of 0.15 and a strength of 2 leaves 0.4.
    maxThrottle = std::max(maxThrottle - correction, drivetrain->idlethrottle);
}

void CarController::ReleaseLockedWheels() {
    for (Wheel* wheel : axles->allWheels) {
        ABSTriggered = -wheel->tire.longitudinalSlip >= tuning.ABSThreshold + kLockingSlip;
        wheel->brake = ABSTriggered ? 0 : brake;
    }
}

void CarController::LimitThrottle() {
    const float limit = drivetrain->gearRatios[drivetrain->gear] > 0 ? maxThrottle : tuning.maxThrottleInReverse;
    // The cut comes before the clamp, which would otherwise lift the throttle back to idle.
    if (drivetrain->revLimiterTriggered)
        throttle = 0;
    else if (drivetrain->revLimiterReleased)
        throttle = driver.throttleInput;
    else
        throttle = Clamp(throttle, drivetrain->idlethrottle, limit);
}

void CarController::HandOver() {
    // When this holds, the brakes stay as they were set wheel by wheel; otherwise each wheel takes
    // the common value.
    const bool aidsSetBrakes = tuning.ABS && veloKmh > tuning.ABSMinVelocity && driver.brakeInput > 0;
    for (Wheel* wheel : axles->allWheels) {
        if (!aidsSetBrakes)
            wheel->brake = brake;
        wheel->steering = steering;
        wheel->handbrake = driver.handbrakeInput;
    }
    drivetrain->throttle = throttle;
    drivetrain->inputThrottle = driver.throttleInput;
    drivetrain->startEngine = driver.startEngineInput;
    // An input of 0 leaves the clutch position alone; 0.25 sets it to 0.75.
    if (driver.clutchInput != 0)
        drivetrain->clutch.SetClutchPosition(1 - driver.clutchInput);
}

} // namespace fc
