#pragma once

#include "engine/render/MeshRenderer.h"

namespace fc {

/// One draw call for a jointed thing: each vertex follows the one object that its Vertex::bone names.
/// The vertices of an inactive bone are hidden, which is how a traffic car switches its brake lights.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 32;

    using MeshRenderer::MeshRenderer;

    /// Call while the bones stand in the pose in which the mesh was modelled (in this object's space).
    /// The object itself may be one of them.
    void Bind(const std::vector<GameObject*>& boneObjects);

    std::vector<Mat4> BoneMatrices() const override;

protected:
    Bounds LocalBounds() const override;

private:
    struct Bone {
        Ref<GameObject> object;
        Mat4 fromMesh;
    };
    std::vector<Bone> bones;
};

} // namespace fc
