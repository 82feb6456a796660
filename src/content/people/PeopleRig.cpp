/*
 * Defines the skeleton that the mesh, the animation and the ragdoll share. Joint gives positions
 * in the figure's space and Parent gives the hierarchy; MakeBones combines them into a tree of
 * objects with local offsets. The enum's order ties it together, as it indexes the names and the
 * returned list.
 */
#include "content/people/PeopleRig.h"

#include "engine/scene/GameObject.h"

namespace fc::content::people {
namespace {

// In the order of Bone; a bone added there needs its name at the same place here.
constexpr const char* kNames[kBoneCount] = {"Root",  "Pelvis",    "Chest",  "Head",  "ShoulderL", "ElbowL",
                                            "HandL", "ShoulderR", "ElbowR", "HandR", "ThighL",    "KneeL",
                                            "FootL", "ThighR",    "KneeR",  "FootR"};

} // namespace

Bone Skeleton::Parent(Bone bone) const {
    switch (bone) {
        case kPelvis: return kRoot;
        case kChest: return kPelvis;
        case kHead:
        case kShoulderL:
        case kShoulderR: return kChest;
        case kElbowL: return kShoulderL;
        case kHandL: return kElbowL;
        case kElbowR: return kShoulderR;
        case kHandR: return kElbowR;
        case kThighL:
        case kThighR: return kPelvis;
        case kKneeL: return kThighL;
        case kFootL: return kKneeL;
        case kKneeR: return kThighR;
        case kFootR: return kKneeR;
        default: return kRoot;
    }
}

Vec3 Skeleton::Joint(Bone bone) const {
    const float h = height;
    // Girth is damped, so a stout figure's joints spread less than its trunk. At 1.8 m and girth 1
    // the shoulder is 0.118 * 1.8 = 0.21 m out; a girth of 1.45 adds about 7 percent.
    const float shoulderX = 0.118f * h * (0.85f + 0.15f * girth), hipX = 0.052f * h * (0.8f + 0.2f * girth);
    const float shoulderY = 0.815f * h;
    const auto side = [](Bone left, Bone bone) { return bone == left ? -1.0f : 1.0f; };
    switch (bone) {
        case kRoot: return {};
        case kPelvis: return {0, 0.53f * h, 0};
        case kChest: return {0, 0.62f * h, 0};
        case kHead: return {0, 0.855f * h, 0};
        case kShoulderL:
        case kShoulderR: return {side(kShoulderL, bone) * shoulderX, shoulderY, 0};
        case kElbowL:
        case kElbowR: return {side(kElbowL, bone) * (shoulderX + 0.02f * h), shoulderY - 0.185f * h, -0.01f * h};
        case kHandL:
        case kHandR: return {side(kHandL, bone) * (shoulderX + 0.03f * h), shoulderY - 0.365f * h, 0.005f * h};
        case kThighL:
        case kThighR: return {side(kThighL, bone) * hipX, 0.505f * h, 0};
        case kKneeL:
        case kKneeR: return {side(kKneeL, bone) * hipX, 0.28f * h, 0.005f * h};
        case kFootL:
        case kFootR: return {side(kFootL, bone) * hipX, 0.05f * h, 0};
        default: return {};
    }
}

std::vector<GameObject*> MakeBones(GameObject& root, const Skeleton& skeleton) {
    std::vector<GameObject*> bones(kBoneCount, nullptr);
    bones[kRoot] = &root;
    // Works because a parent comes before its children in the enum, so bones[parent] is already
    // filled.
    for (int i = kPelvis; i < kBoneCount; ++i) {
        const Bone bone = static_cast<Bone>(i);
        const Bone parent = skeleton.Parent(bone);
        // Bones are made without rotation, so a local offset is the plain difference of two
        // joints: the head lies (0.855 - 0.62) * height above the chest.
        bones[i] = &bones[parent]->CreateChild(kNames[i], skeleton.Joint(bone) - skeleton.Joint(parent));
    }
    return bones;
}

} // namespace fc::content::people
