#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Keeps the driver's hands on the steering wheel. It sits beside the driver's Animator, on the object that marks where
/// a hand rests when it has let go.
class DriverIKController : public Component {
public:
    /// `val` is the wheel's turn, -1 to 1. Past a quarter of it, the hand that is carried downwards lets go.
    void StartStopUpdateIK(float val);

    void OnCreate() override;

    /// The grips on the wheel.
    Ref<GameObject> leftIKTarget, rightIKTarget;
    /// The hand bones, each the child of a forearm that is the child of an upper arm.
    Ref<GameObject> leftIK, rightIK;
    /// From a hand point to its finger point is the way that the hand lies on the wheel.
    Ref<GameObject> leftHandPoint, leftFingerPoint, rightHandPoint, rightFingerPoint;
    /// Its forward axis points at the driver.
    Ref<GameObject> wheelTransform;

private:
    void TurnHands();
    void ReachForGoals();

    Ref<GameObject> leftFollowerTransform, rightFollowerTransform;
};

} // namespace fc
