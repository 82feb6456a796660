/*
 * Bends the arms towards a door handle and an umbrella grip. Callers set targets and weight goals,
 * LateUpdate eases the door hand's weight, and the animator's onPosed event runs Solve, so the
 * reach is laid over the finished pose.
 */
#include "game/people/IKController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

/// The frame rate that the blend is tuned for: a weight goes 2 x this share of the way each frame.
constexpr float kBlendFrameSeconds = 1.0f / 60;

} // namespace

void IKController::OnCreate() {
    animator = Owner().GetComponent<Animator>();
    increment = 2 * kBlendFrameSeconds;
    if (animator)
        animator->onPosed.Add(this, &IKController::Solve);
}

void IKController::LateUpdate() {
    // The step counts frames, not seconds: from 0 towards 1 the weight is 0.033 after one frame
    // and about 0.87 after 60.
    handWeight = Clamp(handWeight + (handWeightGoal - handWeight) * increment, 0, 1);
}

void IKController::HoldUmbrella(bool hold, GameObject* grip) {
    umbrellaWeight = hold ? 1.0f : 0.0f;
    umbrellaTarget = grip;
}

void IKController::DoorSide(Hand side, GameObject* handle) {
    handToUpdate = side;
    handTarget = handle;
}

void IKController::Reach(const Arm& arm, const GameObject& goal, float weight) {
    if (!arm.shoulder || !arm.elbow || !arm.hand)
        return;
    SolveTwoBoneIk(*arm.shoulder, *arm.elbow, *arm.hand, goal.Position(), Owner().TransformDirection(arm.bendDirection),
                   weight);
    arm.hand->SetRotation(Slerp(arm.hand->Rotation(), goal.Rotation(), weight));
}

void IKController::Solve() {
    if (umbrellaWeight > 0 && umbrellaTarget)
        Reach(leftArm, *umbrellaTarget, umbrellaWeight);
    // Solved after the umbrella, so if both use the left arm the door reach is applied last.
    if (handWeight > 0 && handTarget)
        Reach(handToUpdate == Hand::Left ? leftArm : rightArm, *handTarget, handWeight);
}

} // namespace fc
