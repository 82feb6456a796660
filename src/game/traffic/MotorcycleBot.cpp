/*
 * Gives the motorcycle its own speed and stopping rate and moves its rider between two poses.
 * MoveDriverIK picks the riding or the standing pose from the speed on each call, and MoveLocally
 * brings the targets a little closer to it.
 */
#include "game/traffic/MotorcycleBot.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kRidingSpeed = 0.5f;
constexpr int kSlowestKmh = 30, kFastestKmh = 39;

void MoveLocally(const Ref<GameObject>& target, const Ref<GameObject>& pose, float rate, bool turn) {
    if (!target || !pose)
        return;
    const float dt = Time::DeltaTime();
    // The position moves at a steady rate, while the rotation covers a share of what is left and
    // so slows as it nears the pose. Both are local, so target and pose have to share a parent to
    // coincide.
    target->SetLocalPosition(MoveTowards(target->LocalPosition(), pose->LocalPosition(), dt * rate));
    if (turn)
        target->SetLocalRotation(Slerp(target->LocalRotation(), pose->LocalRotation(), Clamp01(dt * rate)));
}

} // namespace

void MotorcycleBot::Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) {
    ScooterBot::Initialize(firstWaypoint, isNight, isRaining, quality);
    randomFootNumber = Random().Range(0, 3);
    // This and the speed below come after the base call so that they have the last word; 30 km/h
    // is 8.3 m/s.
    moveTowardsBreakSpeed = 5;
    maxSpeed = static_cast<float>(Random().Range(kSlowestKmh, kFastestKmh + 1)) / 3.6f;
}

void MotorcycleBot::InstantiateRagdoll(GameObject*, GameObject*) {
    // The arguments are ignored: these names are the members set by the template.
    ScooterBot::InstantiateRagdoll(bodyTarget, headTarget);
}

void MotorcycleBot::MoveDriverIK(float vehicleSpeed) {
    ScooterBot::MoveDriverIK(vehicleSpeed);
    const bool riding = vehicleSpeed > kRidingSpeed;
    MoveLocally(bodyTarget, riding ? bodyPositionOnMove : bodyPositionOnStay, ikSpeed, true);
    MoveLocally(headTarget, riding ? headPositionOnMove : headPositionOnStay, ikSpeed, false);
}

} // namespace fc
