#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

class Animator;

/// Reaches a hand for the car's door handle and holds the umbrella in the other, after the animation has posed the
/// body. The door hand's weight eases towards its goal; the umbrella's is on or off.
class IKController : public Component {
public:
    enum class Hand { Left, Right };

    /// One arm of the figure: shoulder, elbow and hand bones, and the way its elbow bends.
    struct Arm {
        Ref<GameObject> shoulder, elbow, hand;
        /// In the figure's own space.
        Vec3 bendDirection{};
    };

    void OnCreate() override;
    void LateUpdate() override;

    void HoldUmbrella(bool hold, GameObject* grip);
    void DoorSide(Hand side, GameObject* handle);
    void CanUpdateIK(bool val) { handWeightGoal = val ? 1.0f : 0.0f; }

    Arm leftArm, rightArm;

    Ref<Animator> animator;
    float handWeight = 0, handWeightGoal = 0;
    float umbrellaWeight = 0;
    Hand handToUpdate = Hand::Right;
    Ref<GameObject> handTarget, umbrellaTarget;
    /// The share of the way to its goal that the door hand's weight goes in a frame.
    float increment = 0;

private:
    void Solve();
    void Reach(const Arm& arm, const GameObject& goal, float weight);
};

} // namespace fc
