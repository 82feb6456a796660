/*
 * Bends the driver's arms so that the hands reach the wheel or a resting place. StartStopUpdateIK
 * picks a goal for each hand from the wheel's turn, and ReachForGoals runs on the Animator's
 * onPosed to solve both arms and then turn the hands.
 */
#include "game/vehicle/view/DriverIKController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/scene/GameObject.h"

namespace fc {

void DriverIKController::OnCreate() {
    // Sets both goals before ReachForGoals, which dereferences them, can be called.
    StartStopUpdateIK(0);
    Owner().Require<Animator>().onPosed.Add(this, &DriverIKController::ReachForGoals);
}

void DriverIKController::StartStopUpdateIK(float val) {
    constexpr float kLetGoTurn = 0.25f;
    // At 0.3 the right hand goes to this object and the left stays on its grip; at -0.3 they swap,
    // and at exactly 0.25 both hold.
    rightFollowerTransform = val > kLetGoTurn ? &Owner() : rightIKTarget.Get();
    leftFollowerTransform = val < -kLetGoTurn ? &Owner() : leftIKTarget.Get();
}

void DriverIKController::TurnHands() {
    const auto turn = [this](GameObject& hand, const GameObject& handPoint, const GameObject& fingerPoint) {
        const Vec3 along = fingerPoint.Position() - handPoint.Position() - wheelTransform->Forward();
        hand.SetRotation(LookRotation(along, handPoint.Up()));
    };
    turn(*leftIK, *leftHandPoint, *leftFingerPoint);
    turn(*rightIK, *rightHandPoint, *rightFingerPoint);
}

void DriverIKController::ReachForGoals() {
    const auto reach = [this](GameObject& hand, const GameObject& goal, float side) {
        const Vec3 elbowOutAndDown = Owner().Right() * (side * 0.4f) - Owner().Up();
        SolveTwoBoneIk(*hand.Parent()->Parent(), *hand.Parent(), hand, goal.Position(), elbowOutAndDown);
    };
    reach(*leftIK, *leftFollowerTransform, -1);
    reach(*rightIK, *rightFollowerTransform, 1);
    // Last, because bending the arms turns the hands with them.
    TurnHands();
}

} // namespace fc
