#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

/// On a rider: puts the hands on the handlebar and the feet on the pegs, pedals or the road, by turning the limbs
/// towards targets that the vehicle moves. The body and head follow their targets where there are any.
class VehicleDriverIKController : public Component {
public:
    /// The joints of one limb, from the body outwards.
    struct Limb {
        Ref<GameObject> root, joint, tip;
        /// Which way the elbow or knee bends, in the rider's space.
        Vec3 bend{0, 0, 1};
    };

    void Initialize(GameObject* leftHand, GameObject* rightHand, GameObject* leftFoot, GameObject* rightFoot,
                    GameObject* body, GameObject* head);
    void LateUpdate() override;
    bool IsInitialized() const { return initialized; }

    // Set by the template.
    Limb leftArm, rightArm, leftLeg, rightLeg;
    Ref<GameObject> hips, neck;

private:
    Ref<GameObject> leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget, bodyTarget, headTarget;
    bool initialized = false;
};

} // namespace fc
