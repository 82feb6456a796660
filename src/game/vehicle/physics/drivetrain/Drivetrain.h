#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"
#include "game/vehicle/physics/drivetrain/Clutch.h"
#include "game/vehicle/physics/drivetrain/Gearbox.h"
#include "game/vehicle/physics/drivetrain/NormalModeValues.h"
#include "game/vehicle/physics/drivetrain/TorqueCurve.h"
#include "game/vehicle/sound/IEngineAudiable.h"

namespace fc {

class Axles;
class CarController;
class FuelTank;
class Rigidbody;
class Wheel;

/// Engine, automatic clutch, automatic gearbox and differential. Torque is in N m and speed in m/s. A gear is an index
/// into `gearRatios`.
class Drivetrain final : public Component, public IEngineAudiable {
public:
    /// Below this the engine counts as standing still.
    static constexpr float kStoppedBelowRpm = 20;

    /// A gearbox needs a neutral with a forward gear after it. Any other is refused: the result is false and the car
    /// stays in neutral for good. Follow with EngageSportMode.
    bool InitializeDriveTrain(const CarEngineParameters& carProperties, const Gearbox& gearbox,
                              CarController& controller, Axles& carAxles, FuelTank* fuelTank,
                              NormalModeValues normalMode);
    void DrivetrainFixedUpdate();

    /// Normal mode has less power and shifts earlier; the peak torque is the same in both.
    void EngageSportMode(bool sportMode);
    void SetTransmission(Transmissions transmission);
    /// Ignored for a gear that does not exist, and during another change.
    void Shift(int m_gear, bool now = false);
    void CancelGearShift();
    /// Puts the engine at idle and the differential at rest, after a teleport.
    void ResetToIdle();
    /// Whether any powered wheel touches the ground.
    bool OnGround() const;

    bool StartEngine() const override { return startEngine; }
    float MaxRPM() const override { return engine.maxRPM; }
    float IdleRPM() const override { return engine.minRPM; }
    float MaxPowerRPM() const override { return engine.maxPowerRPM; }
    float Throttle() const override { return throttle; }
    float RPM() const override { return rpm; }

    // Set while driving

    bool startEngine = false;
    /// A broken engine gives no torque.
    bool Damaged = false;
    /// The pedal after and before smoothing and the driving aids.
    float throttle = 0, inputThrottle = 0;
    /// A gear has been taken. Whoever plays the sound for it clears this and sets `soundPlayed`.
    bool shiftTriggered = false, soundPlayed = false;

    // For reading

    TorqueCurve engine;
    Clutch clutch;
    std::vector<Ref<Wheel>> poweredWheels;
    /// One powered wheel's share.
    float drivetrainFraction = 0;
    std::vector<float> gearRatios;
    int neutral = 1, first = 2, firstReverse = 0;

    int gear = 1;
    bool changingGear = false;
    /// Of the gear and the final drive together.
    float ratio = 0;
    float rpm = 0;
    /// The least throttle, which keeps the engine from dropping below idle.
    float idlethrottle = 0;
    /// The throttle is cut while the limiter is triggered; it is released for one step afterwards.
    bool revLimiterTriggered = false, revLimiterReleased = false;
    /// The car's forward speed, never negative, and the powered wheels' mean tread speed.
    float velo = 0, wheelTireVelo = 0;
    /// Tanks a second, and tanks per 100 km.
    float istantConsumption = 0, currentConsumption = 0;

private:
    // Drivetrain.cpp: engine and differential
    bool LoadGearbox(const Gearbox& gearbox);
    void CalcClutchTorque();
    float CalcRPMAtSpeedInLastGear(float speed) const;
    void UpdateIdleThrottle();
    void UpdateConsumption();
    void UpdateEngineTorque();
    void RunStarter();
    void LimitEngineSpeed();
    void DriveWheels(bool engineStopped);
    void UpdateRevLimiter();
    void CheckStallGuard();

    // DrivetrainShifting.cpp: clutch and gearbox
    void ControlClutch();
    void EngageClutch();
    void SetClutch(float position);
    void ContinueGearChange();
    void ChooseGear();
    void ShiftAutomatically(int toGear);

    Ref<Rigidbody> body;
    Ref<CarController> carController;
    Ref<Axles> axles;
    Ref<FuelTank> fuelTanks;
    CarEngineParameters parameters;
    NormalModeValues normalModeValues;

    float engineAngularVelo = 0, differentialSpeed = 0; ///< rad/s
    float netTorque = 0, netTorqueImpulse = 0;
    float startTorque = 0, startThrottle = 0;
    /// When the starter's next burst may begin, and when the present one ends.
    double nextStartImpulse = 0, duration = 0;
    /// Until the engine has once revved past `disengageRPM`. From then on it is held at idle or above.
    bool canStall = true;
    bool fuel = true;
    float revLimiterTimer = 0;

    float engageRPM = 0, disengageRPM = 0;
    /// Where the automatic clutch wants the clutch.
    float clutchPosition = 0;
    float clutchDragImpulse = 0;
    bool engaging = false;

    float finalDriveRatio = 1, shiftTime = 0;
    float shiftUpRPM = 0, shiftDownRPM = 0;
    int nextGear = 1;
    bool shiftImmediately = false, CanShiftAgain = true;
    /// When the clutch opened for the present change (0 before), and when the last automatic change was asked for.
    double lastShiftTime = 0, ShiftDelay = -1;

    float RPMAtSpeedInLastGear = 0;
};

} // namespace fc
