#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fc {
class GameObject;
}

namespace fc::content::people {

/// The bones of every figure, in the order of its Animator's and its skin's bone lists.
enum Bone : int {
    kRoot,
    kPelvis,
    kChest,
    kHead,
    kShoulderL,
    kElbowL,
    kHandL,
    kShoulderR,
    kElbowR,
    kHandR,
    kThighL,
    kKneeL,
    kFootL,
    kThighR,
    kKneeR,
    kFootR,
    kBoneCount
};

/// The joints of a standing figure of a given build, in its own space: feet on y = 0, facing z, arms hanging.
struct Skeleton {
    float height = 1.75f;
    /// 1 is average; more is broader.
    float girth = 1;
    Vec3 Joint(Bone bone) const;
    Bone Parent(Bone bone) const;
};

/// The figure's bones made under `root`, posed as the skeleton stands; index by Bone.
std::vector<GameObject*> MakeBones(GameObject& root, const Skeleton& skeleton);

} // namespace fc::content::people
