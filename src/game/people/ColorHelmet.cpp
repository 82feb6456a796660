/*
 * Gives a helmet a random look: it copies the marked material, shifts the copy's texture offset to
 * one atlas cell and moves the helmet to the people's layer.
 */
#include "game/people/ColorHelmet.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr std::string_view kHelmetMaterialMark = "_HelmetColor";

} // namespace

void ColorHelmet::ColorManHelmet() {
    if (!helmetRenderer)
        return;
    for (std::shared_ptr<Material>& material : helmetRenderer->sharedMaterials) {
        if (!material || material->name.find(kHelmetMaterialMark) == std::string::npos)
            continue;
        // A copy of its own, so that riders of one template wear helmets of their own.
        material = std::make_shared<Material>(*material);
        const int column = LooksRandom().Range(0, kAtlasColumns), row = LooksRandom().Range(0, kAtlasRows);
        // Offsets are fractions of the atlas: column 3 of 4 gives 0.75, and row 1 of 2 gives 1 -
        // 0.5 = 0.5.
        material->SetFloat(property::kMainTextureOffsetX, static_cast<float>(column) / kAtlasColumns)
            .SetFloat(property::kMainTextureOffsetY, 1 - static_cast<float>(row) / kAtlasRows);
        // The first marked material is the one repainted; later ones stay shared.
        break;
    }
    helmetRenderer->Owner().SetLayerRecursively(GameLayers::peopleLayer);
}

} // namespace fc
