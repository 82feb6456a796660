#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/physics/chassis/PhysicMaterials.h"
#include "game/vehicle/physics/chassis/SuspensionSettings.h"
#include "game/vehicle/physics/chassis/WheelPos.h"
#include "game/vehicle/physics/tires/Tire.h"

namespace fc {

class CarDynamics;
class Drivetrain;
class ParticleSystem;
class Rigidbody;

/// One wheel of the player's car. Its object sits where the hub is at full compression. In each step it feels for the
/// ground with a ray, carries the body on its spring, grips with its tyre, and spins.
/// Units are metres, seconds, newtons and radians a second; steering, camber and inclination are degrees.
class Wheel final : public Component {
public:
    /// Once, after the car's dynamics have handed out the axle settings. The wheel does nothing before.
    void InitializeWheel();
    /// Works out the carcass's stiffnesses from its size and pressure.
    void SetTireStiffness();
    /// Stops the wheel and forgets its slip, after a teleport.
    void SetSlipVeloSmoke();
    void CheckIfRaining(bool val) { isRaining = val; }

    void FixedUpdate() override;
    void Update() override;

    /// The spring has come back from a hard compression.
    Event<> knocked;

    // Set by the template

    /// Children that carry the rim, which spins, and the caliper, which only steers.
    Ref<GameObject> model, caliperModel;
    /// The spray has a second emitter on its first child.
    Ref<ParticleSystem> skidSmoke, tireRain;
    /// What the wheel stands on, besides the "Water" layer.
    LayerMask my_Layer_mask = 0;
    float mass = 50;
    float radius = 0.34f;
    float rimRadius = 0; ///< 0 for the usual share of the radius.
    float width = 0.2f;
    /// Never less than that of a disc of the wheel's mass and radius.
    float rotationalInertia = 0;
    /// Models the tyre as a second spring, whose stiffness and grip follow its pressure.
    bool tirePressureEnabled = false;
    bool tirePuncture = false;
    float slipVeloThreshold = 4; ///< Marks and smoke start above this slip speed.
    float suspension_sound_trigger = 0.2f;

    // Set from the axle

    WheelPos wheelPos = WheelPos::FRONT_LEFT;
    SuspensionSettings suspension;
    Tire tire;
    float pressure = 200, optimalPressure = 200; ///< kPa
    float brakeFrictionTorque = 1500, handbrakeFrictionTorque = 0;
    float maxSteeringAngle = 33;
    float camber = 0, deltaCamber = 0;
    int axleWheelsLength = 2, axlesNumber = 2;

    // Set while driving

    float brake = 0, handbrake = 0; ///< 0..1
    float steering = 0;             ///< -1..1
    float antiRollBarForce = 0;
    bool isPowered = false;
    float lockingTorqueImpulse = 0, drivetrainInertia = 0;
    bool isRaining = false;

    // Results of the last step

    bool onGroundDown = false;
    bool rimScraping = false;
    /// Of the ground; known only to a car with PhysicMaterials.
    std::shared_ptr<PhysicMaterial> physicMaterial;
    float compression = 0; ///< 0..travel
    float normalForce = 0;
    float angularVelocity = 0;
    float wheelTireVelo = 0; ///< Of the tread.
    /// What the road and the brakes did to the spin, for the drivetrain.
    float wheelImpulse = 0;
    /// How fast the tread slides: in any direction, and (for smoke) along the wheel.
    float slipVelo = 0, slipVeloSmoke = 0;

private:
    static constexpr float kUsualRimShare = 0.735f;

    bool HasDynamicTire() const { return !tirePuncture && pressure != 0 && tirePressureEnabled; }
    bool IsWet() const { return isRaining || canEmitTireWater; }

    // Wheel.cpp: the step, the spin and the grip
    void UpdateAxis();
    void UpdateFriction();
    void StepInAir();
    void StepOnGround(const RaycastHit& hitDown);
    float SpinAfterFriction() const;
    Vec3 RoadForce(const RaycastHit& hitDown);
    void ApplyOverturningMoment();
    void HoldParkedCar();
    void MeasureSlip(const RaycastHit& hitDown);

    // WheelSuspension.cpp: the load
    void CheckSuspensionKnock();
    void CarryBody(float roadDistance);
    void UpdatePressure();
    float TireForce(float roadDistance);
    float SuspensionForce(float deltaVelocity);
    float BumpStopForce(float overtravel) const;

    // WheelLooks.cpp
    void SwitchSmoke(bool on);
    void SwitchSpray(bool on);
    void MoveModel();

    Ref<Rigidbody> body;
    Ref<CarDynamics> cardynamics;
    Ref<Drivetrain> drivetrain;
    Ref<PhysicMaterials> physicMaterials;

    // In the world, in this step
    Vec3 pos, modelPosition, wheelVelo;
    Vec3 up, right, groundNormal, forwardNormal, rightNormal;
    float cos = 1; ///< Between the ground's normal and the wheel's up axis.
    GroundFigures ground;
    bool canEmitTireWater = false;

    float radiusLoaded = 0, sidewallHeight = 0, springLength = 0;
    float normalVelocity = 0, deflectionVelocity = 0;
    float suspensionForce = 0, tireForce = 0;
    float verticalTireStiffness = 0, tireDampingRate = 0, gripPressure = 1;
    bool returned_suspension = true;

    float totalRotationalInertia = 1, totalFrictionTorque = 0, roadTorqueImpulse = 0;
    float wheelRoadVelo = 0;
    float lateralForceMultiplier = 1;

    float localScale = 1;
    float rotation = 0; ///< Of the model, in radians.
    int lastSkid = -1;
    bool emit = false, emitTireRain = false;
};

} // namespace fc
