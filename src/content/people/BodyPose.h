#pragma once

#include "content/people/PeopleRig.h"
#include "engine/animation/AnimatorController.h"

#include <optional>
#include <span>

namespace fc::content::people {

/// A whole-body posture, which the clips key and blend. Angles are degrees; lengths metres in the figure's space.
struct BodyPose {
    /// Added to where the pelvis stands at rest.
    Vec3 pelvisShift{};
    /// The whole body about the vertical, positive to the right.
    float yaw = 0;
    /// The pelvis tips back (positive) as in a fall; the chest leans forward.
    float pelvisPitch = 0, lean = 0, headYaw = 0;
    /// 0 standing, 1 seated with the thighs level.
    float sit = 0;
    /// Where the ankles go, in the figure's space; else under the hips.
    std::optional<Vec3> ankleL, ankleR;
    float footPitchL = 0, footPitchR = 0;
    /// Forward swing of each upper arm and bend of each elbow.
    float armL = 0, armR = 0, elbowL = 10, elbowR = 10;
    /// 0..1: the right arm up for a wave, with the forearm at `wave` degrees to the side.
    float raiseR = 0, wave = 0;
    /// 0..1: the hands rest on the thighs.
    float lap = 0;
};

BodyPose Blend(const BodyPose& a, const BodyPose& b, float t);

/// Poses the bones, whose rest poses `pose` holds on entry.
void Apply(const BodyPose& body, std::span<BonePose> pose);

/// A gait for walking at `metresPerSecond` (0 stands) at `phase` 0..1 of its cycle: the feet plant and keep still on
/// the ground while the body passes over them.
BodyPose Gait(std::span<const BonePose> rest, float metresPerSecond, float phase);
/// Cycles a second at that speed.
float GaitCadence(float metresPerSecond);

} // namespace fc::content::people
