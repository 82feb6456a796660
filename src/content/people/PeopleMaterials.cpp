/*
 * Registers the materials that dress the figures, with a small palette texture behind each.
 * RegisterPeopleMaterials walks the categories and outfits, and its factories turn OutfitOf's
 * colours into a texture of one pixel a cell. CellUv gives the matching point for the mesh, so
 * both sides depend on the order of PaletteCell.
 */
#include "content/people/PeopleMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace fc::content::people {
namespace {

constexpr float kClothGloss = 0.05f, kHairGloss = 0.35f;

std::shared_ptr<Texture> PaletteTexture(const Palette& palette) {
    Bitmap bitmap = Bitmap::Generate(kCellCount, 1, [&](Vec2 uv) {
        // The clamp keeps uv.x = 1 from indexing one past the last cell.
        return palette[static_cast<std::size_t>(Clamp(uv.x * kCellCount, 0, kCellCount - 1))];
    });
    // Smoothing or mipmaps would mix neighbouring cells.
    return std::make_shared<Texture>(std::move(bitmap),
                                     TextureOptions{.repeat = false, .mipmaps = false, .smooth = false});
}

} // namespace

// Aims at the middle of the pixel: kTop, cell 2, gives 2.5 / 8 = 0.3125.
Vec2 CellUv(PaletteCell cell) {
    return {(static_cast<float>(cell) + 0.5f) / kCellCount, 0.5f};
}

void RegisterPeopleMaterials() {
    for (const CharacterCategory category : EnumValues<CharacterCategory>()) {
        const std::string name = EnumName(category);
        for (int n = 0; n < kOutfits; ++n) {
            const std::string id = std::to_string(n);
            // Captured by value, so the factories do not depend on the loop's variables.
            const auto texture = [category, n] { return PaletteTexture(OutfitOf(category, n)); };
            Resources::Register<Material>("PeopleMaterials/" + name + "/" + name + "_" + id, [texture, name, id] {
                Material material(name + "_" + id);
                material.SetTexture(property::kMainTexture, texture()).SetFloat(property::kGloss, kClothGloss);
                return material;
            });
            if (IsFemale(category)) {
                Resources::Register<Material>("PeopleMaterials/" + name + "/Hair_" + id, [texture, id] {
                    Material material("Hair_" + id);
                    material.SetTexture(property::kMainTexture, texture()).SetFloat(property::kGloss, kHairGloss);
                    return material;
                });
            }
        }
    }
}

} // namespace fc::content::people
