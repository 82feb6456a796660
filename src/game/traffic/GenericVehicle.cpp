/*
 * Turns a vehicle's state and waypoint into steering and thrust. Each step, Move picks a throttle
 * from the state, CalculateAcceleration ramps towards it, Drive applies it, and NeedWaypoint then
 * judges the distance and the waypoint direction that Drive has just stored. Drive also computes
 * the steering angle, so the throttle cut for a bend uses the angle of the step before. Reverse
 * and Wait get no thrust from this Move; a subclass has to drive them itself.
 */
#include "game/traffic/GenericVehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/city/roads/WaypointCar.h"
#include "game/traffic/RaycastWheelSimple.h"

#include <cmath>

namespace fc {
namespace {

constexpr float kTorqueRaise = 1.5f;
constexpr int kSlowestKmh = 50, kFastestKmh = 59;
constexpr float kKmhPerMetreSecond = 3.6f;
/// Above its top speed a vehicle still pushes a little, so that it hovers there rather than coasting down.
constexpr float kCruiseThrottlePerMetreSecond = 1.0f / 60;
/// At full lock the throttle falls to 0.3.
constexpr float kTurnThrottleLoss = 0.7f;
constexpr float kStopRampDistanceSquare = 25;
constexpr float kStandingSpeed = 0.5f;
constexpr float kRampWhileDriving = 0.3f;
constexpr float kRampOnReversal = 3.5f;
constexpr float kMovingSpeed = 0.1f;
constexpr float kSteerSmoothing = 2;

} // namespace

void GenericVehicle::OnEnable() {
    // A pooled vehicle is enabled many times, but its torque may be raised only once: 400 becomes
    // 600 and stays there.
    if (!std::exchange(torqueRaised, true))
        maxTorque *= kTorqueRaise;
}

void GenericVehicle::Initialize(Waypoint* waypointTarget, bool, bool, QualityLevel) {
    rigidbodyBot = Owner().GetComponent<Rigidbody>();
    maxSpeed = static_cast<float>(Random().Range(kSlowestKmh, kFastestKmh + 1)) / kKmhPerMetreSecond;
    // Replaces the template's value, so the turning rate in Drive is scaled against 50 km/h.
    velocityRefferenceSpeed = kReferenceSpeed;
    currentTorque = maxTorque;

    // Null for any other kind of waypoint; NeedWaypoint then returns false and Drive leaves the
    // steering angle as it is.
    target = dynamic_cast<WaypointCar*>(waypointTarget);
    vehicleState = VehicleState::Drive;
    waypointNegativeGiven = false;
    if (rigidbodyBot) {
        rigidbodyBot->SetVelocity({});
        rigidbodyBot->SetAngularVelocity({});
    }
    newAcceleration = 0;

    if (switchColor && bodyRenderer && !bodyColors.empty())
        bodyRenderer->tint = Random().Pick(bodyColors);
    // Without a first wheel the circumference keeps its default of 1, so Drive can still divide by
    // it. A radius of 0.33 m gives about 2.07 m.
    if (!wheelsScript.empty() && wheelsScript.front())
        circumference = kTwoPi * wheelsScript.front()->radius;
}

float GenericVehicle::Velocity() const {
    return rigidbodyBot ? Length(rigidbodyBot->Velocity()) : 0;
}

bool GenericVehicle::Move() {
    // At a top speed of 15 m/s the throttle above it is 0.25. Below it, steering 25 of 50 degrees
    // gives 1 - 0.7 * 0.5 = 0.65.
    float throttle = Velocity() > maxSpeed ? maxSpeed * kCruiseThrottlePerMetreSecond
                                           : 1 - kTurnThrottleLoss * std::abs(steerAngle) / maxAngle;
    float ramp = kRampWhileDriving;
    switch (vehicleState) {
        case VehicleState::Stop:
            throttle = 0;
            ramp = moveTowardsBreakSpeed;
            break;
        case VehicleState::Drive: break;
        case VehicleState::StopInPoint:
            if (Velocity() <= kStandingSpeed) {
                throttle = 0;
                ramp = moveTowardsBreakSpeed;
            } else if (target && frontCarPoint) {
                // The squared distance over 25 is 1 at 5 m and 0.25 at 2.5 m. It takes over only
                // once it is no greater than the normal throttle, so a far stop point changes
                // nothing.
                const float closeness =
                    SqrLength(frontCarPoint->Position() - target->Position()) / kStopRampDistanceSquare;
                if (closeness <= throttle) {
                    throttle = closeness;
                    ramp = moveTowardsBreakSpeed;
                }
            }
            break;
        // Reverse, Wait, Dying and Dead end up here, without a call of Drive.
        default: return NeedWaypoint();
    }
    Drive(CalculateAcceleration(throttle, ramp, maxTorque));
    return NeedWaypoint();
}

float GenericVehicle::CalculateAcceleration(float targetAcceleration, float moveTowardsSpeed, float targetTorque) {
    targetAcceleration = Clamp(targetAcceleration, -1.0f, 1.0f);
    const auto positive = [](float value) { return value >= 0; };
    // While the throttle crosses zero it moves at the fast rate and the old torque stays. From 0.5
    // towards -1 that takes about 0.15 s; after that the given rate and torque apply. Zero counts
    // as positive.
    if (positive(newAcceleration) != positive(targetAcceleration))
        moveTowardsSpeed = kRampOnReversal;
    else
        currentTorque = targetTorque;
    newAcceleration = MoveTowards(newAcceleration, targetAcceleration, moveTowardsSpeed * Time::DeltaTime());
    return newAcceleration;
}

bool GenericVehicle::NeedWaypoint() {
    if (!target)
        return false;
    currentDistance = SqrLength(Owner().Position() - target->Position());
    // Both sides are squared: 3 m to change is compared as 9.
    if (currentDistance < distanceToChangeWaypoint * distanceToChangeWaypoint)
        return true;
    // The waypoint is beside or behind, so it was passed without coming close enough. This asks
    // once, and Drive rearms it when the target lies ahead again.
    if (waypointDirection <= 0 && !waypointNegativeGiven) {
        waypointNegativeGiven = true;
        return true;
    }
    oldDistance = currentDistance;
    return false;
}

void GenericVehicle::Drive(float acc) {
    if (!rigidbodyBot)
        return;
    const float dt = Time::DeltaTime();
    GameObject& self = Owner();
    speed = Velocity();
    // Below 0.1 m/s the last direction is kept, so the wheels do not flicker between forwards and
    // backwards.
    if (speed >= kMovingSpeed)
        signVelocity = Dot(rigidbodyBot->Velocity(), self.Forward()) >= 0 ? 1.0f : -1.0f;

    // Distance rolled as a share of the circumference: 0.2 m on 2.07 m is about 35 degrees.
    currentAngle = Repeat(currentAngle + dt * speed * signVelocity / circumference * 360, 360);
    oldSteer += (steerAngle * signVelocity - oldSteer) * std::min(1.0f, kSteerSmoothing * dt);

    int groundedSteeringWheels = 0;
    for (const Ref<RaycastWheelSimple>& wheel : wheelsScript) {
        if (!wheel)
            continue;
        wheel->GetGround(currentAngle, oldSteer);
        groundedSteeringWheels += wheel->steering && wheel->IsGrounded();
    }
    for (const Ref<GameObject>& graphic : aditionalWheelsGraphics)
        if (graphic)
            graphic->SetLocalEulerAngles({currentAngle, 0, 0});

    if (target) {
        const Vec3 local = self.InverseTransformPoint(target->Position());
        const float distance = Length(local);
        // Proportional to the sine of the bearing: a target 3 m to the right and 4 m ahead gives
        // 50 * 3 / 5 = 30 degrees.
        steerAngle = distance > 0 ? maxAngle * local.x / distance : 0;
        waypointDirection = local.z;
        if (local.z > 0)
            waypointNegativeGiven = false;
    }
    if (std::isnan(steerAngle))
        steerAngle = 0;
    // A nonzero newSteerAngle overrides the waypoint; zero means no override.
    if (newSteerAngle != 0)
        steerAngle = newSteerAngle;

    const Vec3 euler = self.EulerAngles();
    // Roll is dropped, which keeps the body upright, while pitch and heading stay.
    newRot = Euler(euler.x, euler.y, 0);
    const Quat goal = newRot * AngleAxis(steerAngle, kUp);
    // The share turned grows with speed, so a standing vehicle does not turn on the spot.
    newRot = Slerp(newRot, goal, Clamp01(dt * Velocity() * rotationSpeed / velocityRefferenceSpeed));
    // With no steering wheel on the ground the vehicle keeps its heading.
    if (groundedSteeringWheels > 0)
        rigidbodyBot->MoveRotation(newRot);

    Vec3 forward = self.Forward();
    // Thrust is kept level, so a pitched vehicle is not pushed into the air or the road.
    forward.y = 0;
    rigidbodyBot->AddForce(forward * currentTorque * acc, ForceMode::Impulse);
}

void GenericVehicle::RemoveBot() {
    Owner().SetActive(false);
}

} // namespace fc
