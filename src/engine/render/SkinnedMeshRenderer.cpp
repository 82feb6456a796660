#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace fc {
namespace {

/// Room for limbs that swing out of the modelled pose.
constexpr float kReachMetres = 0.6f;

} // namespace

void SkinnedMeshRenderer::Bind(const std::vector<GameObject*>& boneObjects) {
    if (std::ssize(boneObjects) > kMaxBones)
        throw std::invalid_argument("Too many bones on " + Owner().Name());
    bones.clear();
    for (GameObject* object : boneObjects)
        bones.push_back({object, glm::inverse(object->WorldMatrix()) * Owner().WorldMatrix()});
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(bones.size());
    for (const Bone& bone : bones) {
        const bool shown = bone.object && bone.object->IsActiveInHierarchy();
        matrices.push_back(shown ? bone.object->WorldMatrix() * bone.fromMesh : Mat4{0});
    }
    return matrices;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    Bounds bounds = MeshRenderer::LocalBounds();
    if (bounds.Empty())
        return bounds;
    // A ragdoll leaves its object behind; its first and last bones say where it went.
    if (!bones.empty())
        for (const Bone* bone : {&bones.front(), &bones.back()})
            if (bone->object)
                bounds.Include(Owner().InverseTransformPoint(bone->object->Position()));
    return Bounds::Around(bounds.Centre(), bounds.Extents() + kReachMetres);
}

} // namespace fc
