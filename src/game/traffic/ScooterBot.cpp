/*
 * Rides a scooter on top of TwoWheelVehicle, adding what the eye sees: lean, handlebar angle and
 * the rider's feet. Drive runs the base driving first, then poses the model from the speed and
 * steering angle it leaves and hands the speed to MoveDriverIK. The foot that goes down is drawn
 * once in Initialize and read there at every stop. When the rider is thrown off, the ragdoll gets
 * the same hand and foot targets.
 */
#include "game/traffic/ScooterBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/traffic/VehicleDriverIKController.h"

namespace fc {
namespace {

constexpr float kRidingSpeed = 0.5f;
constexpr float kLeanShare = 0.5f;
constexpr float kUprightSpeed = 1;

} // namespace

void ScooterBot::Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) {
    TwoWheelVehicle::Initialize(firstWaypoint, isNight, isRaining, quality);
    // The upper bound is left out, so this draws 0, 1 or 2, and it holds until the next
    // Initialize.
    randomFootNumber = Random().Range(0, 3);
}

void ScooterBot::InstantiateRagdoll(GameObject* bodyTarget, GameObject* headTarget) {
    TwoWheelVehicle::InstantiateRagdoll(bodyTarget, headTarget);
    // The base call comes first because newRagdollObject is read here; when it is null there is
    // nothing to attach to the targets.
    if (!newRagdollObject)
        return;
    if (auto* ik = newRagdollObject->GetComponent<VehicleDriverIKController>())
        ik->Initialize(leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget, bodyTarget, headTarget);
}

bool ScooterBot::Move() {
    // Clears a lean left over from the last Drive once the vehicle is dead.
    if (vehicleState == VehicleState::Dead && rotationPivot)
        rotationPivot->SetLocalRotation({1, 0, 0, 0});
    return TwoWheelVehicle::Move();
}

void ScooterBot::Drive(float acc) {
    TwoWheelVehicle::Drive(acc);
    if (rotationPivot) {
        // The share below shrinks with speed, so a slow scooter would hardly straighten through
        // it; under this speed the lean is dropped at once.
        if (Velocity() < kUprightSpeed) {
            rotationPivot->SetLocalRotation({1, 0, 0, 0});
        } else {
            // Clamped to 1 so that a long step or a high speed ends on the wanted lean and not
            // past it. Steering by 20 degrees asks for a lean of -10.
            const float share = Clamp01(Time::DeltaTime() * Velocity() * rotationSpeed / velocityRefferenceSpeed);
            rotationPivot->SetLocalRotation(
                Slerp(rotationPivot->LocalRotation(), Euler(0, 0, -kLeanShare * steerAngle), share));
        }
    }
    if (steeringBar)
        steeringBar->SetLocalEulerAngles({0, steerAngle, 0});
    MoveDriverIK(Velocity());
}

void ScooterBot::MoveTo(GameObject& target, const GameObject& pose, float rate) {
    const float dt = Time::DeltaTime();
    // At a rate of 2 and a step of 0.02 s the target moves up to 0.04 m and turns 4% of the way
    // left.
    target.SetPosition(MoveTowards(target.Position(), pose.Position(), dt * rate));
    target.SetRotation(Slerp(target.Rotation(), pose.Rotation(), Clamp01(dt * rate)));
}

void ScooterBot::MoveTo(const Ref<GameObject>& target, const Ref<GameObject>& pose, float rate) const {
    // A template without one of the poses leaves that target where it is.
    if (target && pose)
        MoveTo(*target, *pose, rate);
}

void ScooterBot::MoveDriverIK(float vehicleSpeed) {
    // At exactly the threshold the scooter counts as standing. With a draw of 0 and a speed of 0.3
    // the left foot goes to its standing pose and the right one stays on its riding pose.
    const bool riding = vehicleSpeed > kRidingSpeed;
    const bool leftDown = !riding && (randomFootNumber == 0 || randomFootNumber == 2);
    const bool rightDown = !riding && (randomFootNumber == 1 || randomFootNumber == 2);
    MoveTo(leftFootTarget, leftDown ? leftFootPositionOnStay : leftFootPositionOnMove, ikSpeed);
    MoveTo(rightFootTarget, rightDown ? rightFootPositionOnStay : rightFootPositionOnMove, ikSpeed);
}

} // namespace fc
