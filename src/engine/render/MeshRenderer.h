#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Listed.h"

#include <memory>
#include <vector>

namespace fc {

class Material;
class Mesh;

/// Draws a mesh at its object's pose: one draw call for each submesh. Renderers that share a mesh and its materials are
/// drawn together, so a street of lamp posts is one call.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    struct Lod {
        float fromDistance;
        std::shared_ptr<Mesh> mesh;
    };

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material = {});
    MeshRenderer(std::shared_ptr<Mesh> shape, std::vector<std::shared_ptr<Material>> materials);

    std::shared_ptr<Mesh> mesh;
    /// One for each submesh; where one is missing, Material::Default is used.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Simpler meshes for greater distances, nearest first.
    std::vector<Lod> lods;
    /// Multiplies the materials' "_Color".
    Color tint;
    /// It is drawn only while its bounds are this many metres from the camera; a maximum of 0 means no limit.
    float minDistance = 0;
    float maxDistance = 0;
    /// Into the small real-time shadow map. Turn it off for what the LightMap shades already.
    bool castShadows = true;
    /// From that map. It costs a little for each pixel: roads and cars want it, facades do not.
    bool receiveShadows = true;
    /// Scenery that is drawn only beyond the camera's far clip, out to 6 km: skylines, hills, the sea.
    bool backdrop = false;

    /// This renderer's own copies of its materials, made on first use, named "<name> (Instance)".
    const std::vector<std::shared_ptr<Material>>& Materials();
    Material& OwnMaterial() { return *Materials().front(); }

    Bounds WorldBounds() const;
    const std::shared_ptr<Mesh>& MeshAt(float distance) const;

    /// Called before each frame is drawn.
    virtual void Prepare() {}
    /// From mesh space to the world, one for each bone; empty for a rigid mesh.
    virtual std::vector<Mat4> BoneMatrices() const { return {}; }

protected:
    virtual Bounds LocalBounds() const;

private:
    std::vector<std::weak_ptr<Material>> ownMaterials;
    mutable Bounds cachedLocal, cachedWorld;
    mutable std::uint32_t cachedPoseVersion = 0;
};

} // namespace fc
