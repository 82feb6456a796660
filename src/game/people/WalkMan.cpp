/*
 * Adds an animated body to the walking person and decides what a car does to him. Movement runs
 * through Move, which acts on CharacterState and leaves ordinary walking to GenericMan, while the
 * animator's "Speed" and "Angle" follow along. A collision goes from HandleCollision to Knock,
 * which sets the state to Falling or Dying; the spawner sees Dying, reads directionToFall and
 * calls RemoveManToPrepareRagdoll.
 */
#include "game/people/WalkMan.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr float kFallTurnDegreesPerStep = 5;
/// A person who falls through the street has gone for good.
constexpr float kDropWhenGoneMetres = 3;

} // namespace

// Switching physics and the animator back on undoes RemoveManToPrepareRagdoll, which matters when
// the same person is used again.
void WalkMan::Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) {
    GenericMan::Initialize(waypointTarget, isNight, isRaining, quality);
    if (rigidbodyMan)
        rigidbodyMan->SetKinematic(false);
    characterAnimator = Owner().GetComponent<Animator>();
    if (characterAnimator)
        characterAnimator->SetEnabled(true);
    SetAnimatorSpeed(speed);
}

float WalkMan::AnimatorSpeed() const {
    return characterAnimator ? characterAnimator->GetFloat("Speed") : 0;
}

void WalkMan::SetAnimatorSpeed(float value) {
    if (characterAnimator)
        characterAnimator->SetFloat("Speed", value);
}

float WalkMan::AnimatorAngle() const {
    return characterAnimator ? characterAnimator->GetFloat("Angle") : 0;
}

void WalkMan::SetAnimatorAngle(float value) {
    if (characterAnimator)
        characterAnimator->SetFloat("Angle", value);
}

// True asks the spawner for a new waypoint, so someone falling or rising returns false and keeps
// his route.
bool WalkMan::Move() {
    switch (CharacterState) {
        case ManState::Rise: return false;
        case ManState::Hit:
            if (FreeWalk(1))
                return true;
            return GenericMan::Move();
        case ManState::Falling: {
            // A direction of almost no length cannot be normalized, so he then keeps his heading.
            if (SqrLength(directionToFall) > 1e-10f) {
                const Quat wanted = LookRotation(Normalized(directionToFall));
                Owner().SetRotation(RotateTowards(Owner().Rotation(), wanted, kFallTurnDegreesPerStep));
            }
            return false;
        }
        default: return GenericMan::Move();
    }
}

bool WalkMan::FreeWalk(float wanted) {
    const float now = AnimatorSpeed();
    // Speeds up gradually, by 1 per second, but slows down at once: from 0 to 1 takes a second,
    // from 1 to 0 a single call.
    SetAnimatorSpeed(now < wanted ? MoveTowards(now, wanted, Time::DeltaTime()) : wanted);
    return GenericMan::FreeWalk(wanted);
}

void WalkMan::GotToTrafficLightSpot(float value) {
    SetAnimatorSpeed(value);
}

void WalkMan::StopMan() {
    GenericMan::StopMan();
    SetAnimatorSpeed(0);
}

void WalkMan::LookAtTargetFunction(Vec3 tar, float lookAtSpeed) {
    GenericMan::LookAtTargetFunction(tar, lookAtSpeed);
    SetAnimatorAngle(newAngle);
}

void WalkMan::SeeThroughForAWhile() {
    // Zero means that he is fully visible. A further hit only extends the time, without disabling
    // the renderers twice.
    if (disableTime == 0)
        DisableRenderers(Owner());
    disableTime = Time::Now() + kSeeThroughSeconds;
}

void WalkMan::HandleCollision(const Collision& collision) {
    // Someone already down is ignored, so one knock-down cannot bring several penalties.
    if (collision.gameObject.Layer() != GameLayers::carExteriorLayer || IsDown())
        return;
    SeeThroughForAWhile();
    const float speedOfCar = collision.rigidbody ? Length(collision.rigidbody->Velocity()) : 0;
    if (speedOfCar > kHitPenaltySpeed)
        MissionManager::TriggerPenaltyEvent(PenaltyReason::HitMan);
    Knock(collision);
}

bool WalkMan::IsDown() const {
    switch (CharacterState) {
        case ManState::Falling:
        case ManState::Rise:
        case ManState::Dying:
        case ManState::Dead: return true;
        default: return false;
    }
}

// Sorts the hit by the car's speed: from kKnockDownSpeed he dies, above kHitPenaltySpeed he falls,
// and anything slower only records the direction and leaves his state alone.
void WalkMan::Knock(const Collision& collision) {
    const Vec3 thrust = collision.rigidbody ? collision.rigidbody->Velocity() : Vec3{};
    const float speedOfCar = Length(thrust);
    directionToFall = Flat(thrust);
    if (speedOfCar >= kKnockDownSpeed) {
        // The spawner lays a ragdoll in his place.
        CharacterState = ManState::Dying;
    } else if (speedOfCar > kHitPenaltySpeed) {
        CharacterState = ManState::Falling;
        SetAnimatorSpeed(0);
        if (characterAnimator)
            characterAnimator->SetTrigger("Fall");
    }
}

// Parks the person under the street, without physics or animation, while the ragdoll lies in his
// place. His pose must be read before this.
void WalkMan::RemoveManToPrepareRagdoll() {
    GenericMan::RemoveManToPrepareRagdoll();
    if (rigidbodyMan)
        rigidbodyMan->SetKinematic(true);
    if (characterAnimator)
        characterAnimator->SetEnabled(false);
    Owner().SetPosition(Owner().Position() - kUp * kDropWhenGoneMetres);
}

} // namespace fc
