#pragma once

#include "content/people/PeopleLooks.h"
#include "content/people/PeopleRig.h"

#include <vector>

namespace fc {
class GameObject;
class SkinnedMeshRenderer;
} // namespace fc

namespace fc::content::people {

struct Figure {
    /// Indexed by Bone.
    std::vector<GameObject*> bones;
    SkinnedMeshRenderer* skin = nullptr;
    Skeleton skeleton;
};

/// A jointed low-poly person of the category under `root`: one skinned mesh, whose colours come from the category's
/// palette materials, and for the women a second part for the hair.
Figure BuildFigure(GameObject& root, CharacterCategory category);

} // namespace fc::content::people
