/*
 * Poses a rider from the targets that Initialize stores; until then LateUpdate does nothing. Each
 * target is optional, and a body part without one keeps the pose it has.
 */
#include "game/traffic/VehicleDriverIKController.h"

#include "engine/animation/TwoBoneIk.h"
#include "engine/scene/GameObject.h"

namespace fc {

void VehicleDriverIKController::Initialize(GameObject* leftHand, GameObject* rightHand, GameObject* leftFoot,
                                           GameObject* rightFoot, GameObject* body, GameObject* head) {
    leftHandTarget = leftHand;
    rightHandTarget = rightHand;
    leftFootTarget = leftFoot;
    rightFootTarget = rightFoot;
    bodyTarget = body;
    headTarget = head;
    initialized = true;
}

void VehicleDriverIKController::LateUpdate() {
    if (!initialized)
        return;
    // The hips go first, so that limbs hanging from them are solved from their final place.
    if (bodyTarget && hips)
        hips->SetPose(bodyTarget->Position(), bodyTarget->Rotation());
    // A limb needs all three joints and a target; its bend direction is turned from the rider's
    // space into the world's.
    const auto reach = [this](const Limb& limb, const Ref<GameObject>& target) {
        if (limb.root && limb.joint && limb.tip && target)
            SolveTwoBoneIk(*limb.root, *limb.joint, *limb.tip, target->Position(),
                           Owner().TransformDirection(limb.bend));
    };
    reach(leftArm, leftHandTarget);
    reach(rightArm, rightHandTarget);
    reach(leftLeg, leftFootTarget);
    reach(rightLeg, rightFootTarget);
    if (headTarget && neck)
        neck->LookAt(headTarget->Position(), Owner().Up());
}

} // namespace fc
