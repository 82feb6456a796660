#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/city/pooling/CityAvailability.h"
#include "game/traffic/GenericTrafficObjectInterface.h"
#include "game/traffic/VehicleState.h"

#include <vector>

namespace fc {

class MeshRenderer;
class RaycastWheelSimple;
class Rigidbody;
class WaypointCar;

/// A traffic vehicle's driving: a body on ray-cast wheels that steers for its lane waypoint, keeps to a top speed of
/// its own, eases off towards a stop point and asks for the next waypoint when it is close. It has no brakes: the
/// body's drag stops it. Speeds are in m/s, angles in degrees, thrust in newton seconds a step.
class GenericVehicle : public Component, public GenericTrafficObjectInterface, public CityAvailability {
public:
    /// 50 km/h: the speed at which the vehicle turns at its `rotationSpeed` and its engine at its top pitch.
    static constexpr float kReferenceSpeed = 13.888889f;

    void OnEnable() override;

    void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    void ChangeWaypoint(Waypoint*) override {}
    /// Parks the vehicle in its pool.
    virtual void RemoveBot();
    virtual void RemoveManToPrepareRagdoll() {}

    /// One step of steering and thrust, with a throttle of -1 to 1.
    virtual void Drive(float acc);
    /// The throttle moved towards the target by at most `moveTowardsSpeed` a second.
    float CalculateAcceleration(float targetAcceleration, float moveTowardsSpeed, float targetTorque);

    float Velocity() const;
    float MaxSpeed() const { return maxSpeed; }
    VehicleState State() const { return vehicleState; }
    WaypointCar* Target() const { return target; }

    // Set by the template.

    Ref<GameObject> frontCarPoint;
    /// Spun with the wheels, such as the inner wheels of a twin axle.
    std::vector<Ref<GameObject>> aditionalWheelsGraphics;
    std::vector<Ref<RaycastWheelSimple>> wheelsScript;
    /// The riders of a two-wheeler.
    std::vector<Template> manInCar;
    /// Its tint is the paint.
    Ref<MeshRenderer> bodyRenderer;
    bool switchColor = false;
    Ref<GameObject> shadowTransform;

    float maxAngle = 50;
    float maxTorque = 400;
    float distanceToChangeWaypoint = 3;
    /// Throttle a second, while slowing for a stop.
    float moveTowardsBreakSpeed = 3.5f;
    float rotationSpeed = 5.5f;
    float velocityRefferenceSpeed = 50;
    std::vector<Color> bodyColors{Color::Hex(0xFFFFFF), Color::Hex(0x545454), Color::Hex(0xFF0000),
                                  Color::Hex(0x00ABFF), Color::Hex(0x00FF32), Color::Hex(0xFFC800)};

protected:
    bool NeedWaypoint();
    Rigidbody& Body() const { return *rigidbodyBot; }

    Ref<WaypointCar> target;
    VehicleState vehicleState = VehicleState::Drive;
    float maxSpeed = 0;
    float newAcceleration = 0, currentTorque = 0;
    float steerAngle = 0, newSteerAngle = 0, oldSteer = 0;
    float currentAngle = 0, signVelocity = 1, circumference = 1;
    float speed = 0, waypointDirection = 0;
    bool waypointNegativeGiven = false;
    float currentDistance = 0, oldDistance = 1000;
    Quat newRot{1, 0, 0, 0};
    Ref<Rigidbody> rigidbodyBot;

private:
    bool torqueRaised = false;
};

} // namespace fc
