/*
 * Poses a two-bone chain: it works out where the joint must lie, aims the root at that point, then
 * the joint at the target, and blends both from their earlier local rotations by the weight.
 */
#include "engine/animation/TwoBoneIk.h"

#include "engine/scene/GameObject.h"

namespace fc {
namespace {

void Aim(GameObject& bone, const GameObject& child, Vec3 point) {
    bone.SetRotation(FromToRotation(child.Position() - bone.Position(), point - bone.Position()) * bone.Rotation());
}

} // namespace

void SolveTwoBoneIk(GameObject& root, GameObject& joint, const GameObject& tip, Vec3 target, Vec3 bendDirection,
                    float weight) {
    const Vec3 origin = root.Position();
    const float upper = Distance(origin, joint.Position());
    const float lower = Distance(joint.Position(), tip.Position());
    // Bones of 3 and 2 can only span 1..5, so the distance is held to that range and the triangle
    // below exists.
    const float reach = Clamp(Distance(origin, target), std::abs(upper - lower), upper + lower);
    if (weight <= 0 || reach < 1e-4f)
        return;

    // The law of cosines places the joint.
    const Vec3 axis = Normalized(target - origin);
    // Bones of 5 and 5 with a reach of 8 give 4 along the axis and 3 out from it.
    const float along = (Square(upper) - Square(lower) + Square(reach)) / (2 * reach);
    const float out = std::sqrt(std::max(Square(upper) - Square(along), 0.0f));
    const Quat rootBefore = root.LocalRotation(), jointBefore = joint.LocalRotation();
    Aim(root, joint, origin + axis * along + Normalized(ProjectOnPlane(bendDirection, axis)) * out);
    // Has to follow the root's turn, which moves both the joint and the tip.
    Aim(joint, tip, target);
    root.SetLocalRotation(Slerp(rootBefore, root.LocalRotation(), weight));
    joint.SetLocalRotation(Slerp(jointBefore, joint.LocalRotation(), weight));
}

} // namespace fc
