/*
 * Gives a renderer its private materials, its cached world bounds and its mesh for a distance.
 * Materials replaces shared entries with copies in place, so later drawing sees the copies.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace fc {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::shared_ptr<Material> material) : mesh(std::move(shape)) {
    if (material)
        sharedMaterials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape, std::vector<std::shared_ptr<Material>> materials)
    : mesh(std::move(shape)), sharedMaterials(std::move(materials)) {}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
    // An empty list gains one null slot, which becomes a copy of the default, so OwnMaterial has a
    // front element.
    if (sharedMaterials.empty())
        sharedMaterials.emplace_back();
    ownMaterials.resize(sharedMaterials.size());
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) {
        auto& material = sharedMaterials[i];
        // A slot still holding the copy made here is kept; a material assigned since then is
        // copied afresh.
        if (material && material == ownMaterials[i].lock())
            continue;
        material = std::make_shared<Material>(material ? *material : *Material::Default());
        material->name += " (Instance)";
        ownMaterials[i] = material;
    }
    return sharedMaterials;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    // Comparing the local bounds catches a swapped or edited mesh, which the pose version alone
    // would miss.
    if (local != cachedLocal || Owner().PoseVersion() != cachedPoseVersion) {
        cachedLocal = local;
        cachedWorld = local.Transformed(Owner().WorldMatrix());
        cachedPoseVersion = Owner().PoseVersion();
    }
    return cachedWorld;
}

const std::shared_ptr<Mesh>& MeshRenderer::MeshAt(float distance) const {
    const std::shared_ptr<Mesh>* chosen = &mesh;
    // The last match wins, so the order matters: with levels from 50 and 200, a distance of 120
    // takes the first and 200 the second.
    for (const Lod& lod : lods)
        if (distance >= lod.fromDistance)
            chosen = &lod.mesh;
    return *chosen;
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->GetBounds() : Bounds{};
}

} // namespace fc
