#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/physics/CarControllerProperties.h"

namespace fc {

class Axles;
class CarDynamics;
class Drivetrain;
class Rigidbody;

/// What the driver does in a frame. Pedals and handbrake are 0..1, steering -1 (left) to 1.
struct DriverInput {
    float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, clutchInput = 0;
    bool startEngineInput = false;
    int targetGear = 0;
};

/// Smooths the driver's inputs, lets the driving aids correct them, and hands them to the wheels and the drivetrain.
class CarController : public Component {
public:
    void OnCreate() override { GetValuesFromProperties(); }

    /// The raw inputs of this frame.
    DriverInput driver;
    /// After smoothing and the aids.
    float brake = 0, throttle = 0, steering = 0;
    /// Forward speed, never negative: in m/s and in km/h.
    float velo = 0, veloKmh = 0;
    /// Whether each aid stepped in during the last step.
    bool TCSTriggered = false, ESPTriggered = false, ABSTriggered = false;

    CarControllerProperties tuning;
    Ref<Rigidbody> body;
    Ref<Drivetrain> drivetrain;
    Ref<CarDynamics> cardynamics;
    Ref<Axles> axles;

protected:
    virtual DriverInput GetInput() = 0;

    /// Once a frame.
    void CarControllerUpdate() { driver = GetInput(); }
    /// In each step, ahead of the dynamics and the drivetrain.
    void CarControllerFixedUpdate();

private:
    void GetValuesFromProperties();
    void SmoothSteering();
    void SmoothPedals();
    void RunAids();
    void AssistSteering();
    void ControlTraction();
    void ControlStability();
    void ReleaseLockedWheels();
    void LimitThrottle();
    void HandOver();

    /// Seconds since the steering assistance stepped in, up to just over 1.
    float steerTimer = 0;
    /// What the aids allow in this step.
    float maxThrottle = 1;
};

} // namespace fc
