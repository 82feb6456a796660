#include "game/vehicle/physics/drivetrain/Drivetrain.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/vehicle/physics/CarController.h"

namespace fc {
namespace {

constexpr float kClutchHeldFromBrake = 0.8f;
constexpr float kClutchOpensBelowThrottle = 0.2f;
constexpr float kQuickEngageSeconds = 0.1f;
/// A timed change waits until the throttle is down to this many times the idle throttle.
constexpr float kLiftedThrottleFactor = 1.1f;
/// The new gear is in after this share of the shift time.
constexpr float kGearTakenAt = 0.66f;
constexpr float kShiftTimesBetweenShifts = 1.5f;
/// There is no kickdown: the gearbox shifts down only on a light pedal.
constexpr float kDownshiftBelowThrottle = 0.5f;
constexpr float kStraightToFirstBelowMetresPerSecond = 4;

} // namespace

void Drivetrain::SetClutch(float position) {
    clutchPosition = position;
    clutch.SetClutchPosition(position);
}

void Drivetrain::ControlClutch() {
    const DriverInput& driver = carController->driver;
    // The brake does not hold up a gear change. If it did, a hard stop would leave the car in a high gear with the
    // engine still racing, to lurch off as soon as the pedal is let go.
    const bool braked = carController->brake >= kClutchHeldFromBrake && !changingGear;
    const bool held = driver.clutchInput != 0 || driver.handbrakeInput != 0 || braked;
    if ((rpm >= engageRPM || engaging) && !held && clutch.GetClutchPosition() != 1 && ratio != 0)
        EngageClutch();
    else if (rpm <= disengageRPM && !engaging && throttle < kClutchOpensBelowThrottle)
        SetClutch(0);
}

void Drivetrain::EngageClutch() {
    engaging = true;
    float change = 0;
    if (rpm >= 0.5f * engine.maxPowerRPM) {
        change = kFixedDeltaTime / kQuickEngageSeconds;
    } else if (clutchDragImpulse != 0 || netTorqueImpulse != 0) {
        // Feathers the clutch so that it carries about what the engine gives, and the revs hold.
        const float carried = netTorqueImpulse != 0 ? clutchDragImpulse / netTorqueImpulse : Sign(clutchDragImpulse);
        const float clutchEngageSpeed = Clamp(carried, 2 * kFixedDeltaTime, 1);
        const bool dragsEngineDown = clutchDragImpulse >= netTorqueImpulse && netTorque >= 1;
        change = (dragsEngineDown ? -kFixedDeltaTime : kFixedDeltaTime) / clutchEngageSpeed;
    }
    SetClutch(Clamp01(clutchPosition + change));
    if (clutchPosition == 1) {
        engaging = false;
        if (!shiftImmediately)
            changingGear = false;
    }
}

void Drivetrain::Shift(int m_gear, bool now) {
    if (m_gear < 0 || m_gear >= std::ssize(gearRatios) || changingGear)
        return;
    soundPlayed = false;
    changingGear = true;
    nextGear = m_gear;
    const bool pullingAway = gear == neutral && (m_gear == first || m_gear == firstReverse);
    shiftImmediately = now || m_gear == neutral || pullingAway;
}

void Drivetrain::CancelGearShift() {
    if (!std::exchange(changingGear, false))
        return;
    shiftTriggered = false;
    clutchPosition = 1;
}

void Drivetrain::ContinueGearChange() {
    if (shiftImmediately) {
        gear = nextGear;
        shiftTriggered |= gear != neutral;
        changingGear = false;
        clutchPosition = 0;
        return;
    }
    if (throttle > kLiftedThrottleFactor * idlethrottle)
        return;

    const double now = Time::PreciseNow();
    if (lastShiftTime == 0)
        lastShiftTime = now;
    const double shiftTimer = (now - lastShiftTime) / shiftTime;
    if (shiftTimer >= kGearTakenAt) {
        gear = nextGear;
        shiftTriggered |= !soundPlayed;
    }
    // At speed it is the closing clutch that ends the change.
    if (shiftTimer < 1)
        SetClutch(0);
    else if (rpm < engageRPM || carController->driver.clutchInput != 0)
        changingGear = false;
}

void Drivetrain::ChooseGear() {
    if (Time::PreciseNow() - ShiftDelay >= kShiftTimesBetweenShifts * shiftTime)
        CanShiftAgain = true;
    if (changingGear)
        return;

    const bool forward = gearRatios[gear] > 0;
    const bool inUpshiftZone =
        rpm >= shiftUpRPM && gear + 1 < std::ssize(gearRatios) && clutch.GetClutchPosition() != 0 && !engaging;
    const bool canShift = CanShiftAgain && OnGround();
    const bool canShiftDown = gear > 0 && gear != first && gear != firstReverse && gear != neutral;
    if (inUpshiftZone) {
        // Revs held high where no upshift can be made (in the air, or just after a change) start the wait afresh,
        // so that a car that lands with its engine racing settles before it changes up.
        if (canShift) {
            Shift(forward ? gear + 1 : gear - 1);
            Log::Info("SHIFT {}", forward ? 1 : 2);
        }
        CanShiftAgain = false;
        ShiftDelay = Time::PreciseNow();
    } else if (canShift && canShiftDown && rpm <= shiftDownRPM && inputThrottle < kDownshiftBelowThrottle) {
        if (velo < kStraightToFirstBelowMetresPerSecond)
            return ShiftAutomatically(first);
        ShiftAutomatically(forward ? gear - 1 : gear + 1);
        Log::Info("SHIFT {}", forward ? 3 : 4);
    }
}

void Drivetrain::ShiftAutomatically(int toGear) {
    Shift(toGear);
    CanShiftAgain = false;
    ShiftDelay = Time::PreciseNow();
}

} // namespace fc
