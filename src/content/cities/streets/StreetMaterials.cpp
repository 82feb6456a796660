/*
 * Paints the layers of the road textures from noise and hands out the shared materials of roads,
 * fittings, lamps and foliage. The painters turn a point of one texture repeat into a shade of
 * grey, and RoadTexture stacks their bitmaps in the order of RoadLayer, with the street names of
 * PaintStreetNames last. RegisterRoadTextures registers one such stack for each group of cities
 * that CitiesPavedAs finds, together with the flat detail textures and the two road materials. The
 * materials are cached by key, so that key, not the material's name, tells the dry road from the
 * wet one.
 */
#include "content/cities/streets/StreetMaterials.h"

#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/StreetNames.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/texture/Noise.h"
#include "engine/scene/Resources.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/core/GameEnums.h"

namespace fc::content::streets {
namespace {

constexpr int kTexturePixels = 256;
constexpr std::string_view kRoadMaterialName = "Road";

Color Grey(float value) {
    return {value, value, value, 1};
}

/// Fine grain with darker patches and a few bright chips.
Color Asphalt(Vec2 uv) {
    const float grain = TilingNoise(uv, 96, 2, 1);
    const float patches = TilingNoise(uv, 3, 2, 2);
    // The cells are as fine as the texture's 256 pixels, so a chip is about one pixel wide. The
    // grid is written out here and does not follow kTexturePixels.
    const float chips = CellNoise(FloorToInt(uv.x * 256), FloorToInt(uv.y * 256), 3) > 0.97f ? 0.08f : 0;
    return Grey(0.80f + 0.14f * grain - 0.10f * SmoothStep(0.55f, 0.8f, patches) + chips);
}

/// Square setts in staggered rows, each its own shade, with dark joints between them.
Color Cobbles(Vec2 uv) {
    constexpr int kRows = 24;
    const float row = uv.y * kRows;
    const int rowIndex = FloorToInt(row);
    // Odd rows shift by half a stone. The modulo below gives a stone cut by the right edge the
    // shade of its other half on the left: in row 1, uv.x 0.99 gives column 24.26, which wraps to
    // stone 0, as uv.x 0 does with 0.5. An even kRows keeps the stagger going from one repeat to
    // the next.
    const float column = uv.x * kRows + (rowIndex % 2 == 0 ? 0 : 0.5f);
    const int columnIndex = FloorToInt(column) % kRows;
    const Vec2 inside{column - std::floor(column), row - std::floor(row)};
    const float edge = std::min({inside.x, 1 - inside.x, inside.y, 1 - inside.y});
    const float stone = 0.78f + 0.2f * CellNoise(columnIndex, rowIndex, 5) + 0.06f * TilingNoise(uv, 64, 1, 6);
    // Domed tops catch the light in the middle.
    const float dome = 0.08f * (1 - Square(2 * Distance(inside, Vec2{0.5f})));
    // Within 0.03 of a stone's edge the joint's 0.42 shows, beyond 0.11 the full stone, with a
    // soft ramp between.
    return Grey(Lerp(0.42f, stone + dome, SmoothStep(0.03f, 0.11f, edge)));
}

Color Paint(Vec2 uv) {
    const float wear = TilingNoise(uv, 24, 2, 7);
    return Grey(0.86f + 0.14f * (1 - SmoothStep(0.6f, 0.85f, wear)));
}

/// Slabs two to a repeat, with joints.
Color Slabs(Vec2 uv) {
    constexpr int kSlabs = 2;
    const Vec2 cell{uv.x * kSlabs, uv.y * kSlabs};
    const Vec2 inside{cell.x - std::floor(cell.x), cell.y - std::floor(cell.y)};
    // Distance to the nearest side in slabs, from 0 to 0.5. A repeat of paving covers 3 m, so a
    // slab is 1.5 m wide and the ramp below runs from 6 mm to 21 mm off its edge.
    const float joint = std::min({inside.x, 1 - inside.x, inside.y, 1 - inside.y});
    const float tone =
        0.88f + 0.07f * CellNoise(FloorToInt(cell.x), FloorToInt(cell.y), 8) + 0.06f * TilingNoise(uv, 48, 2, 9);
    return Grey(Lerp(0.62f, tone, SmoothStep(0.004f, 0.014f, joint)));
}

Color Granite(Vec2 uv) {
    return Grey(0.84f + 0.1f * TilingNoise(uv, 128, 1, 10) + 0.05f * TilingNoise(uv, 8, 1, 11));
}

// The order of the pushes is the layer number that vertices carry, so it must follow RoadLayer.
// The first four are fixed and the signs start at index 4.
std::shared_ptr<Texture> RoadTexture(GameCities city, Paving paving) {
    std::vector<Bitmap> layers;
    layers.push_back(Bitmap::Generate(kTexturePixels, kTexturePixels, paving == Paving::Cobbles ? Cobbles : Asphalt));
    layers.push_back(Bitmap::Generate(kTexturePixels, kTexturePixels, Paint));
    layers.push_back(Bitmap::Generate(kTexturePixels, kTexturePixels, Slabs));
    layers.push_back(Bitmap::Generate(kTexturePixels, kTexturePixels, Granite));
    // SignLayerOf counts through the same list, so a city's names must stay at its position in it.
    for (const GameCities each : CitiesPavedAs(city))
        layers.push_back(PaintStreetNames(EnumName(each), kTexturePixels));
    return std::make_shared<Texture>(std::move(layers));
}

} // namespace

float RoadLayerRepeatMetres(RoadLayer layer) {
    // Signs are given their own texture coordinates.
    constexpr float kRepeats[] = {6.0f, 3.0f, 3.0f, 2.0f, 1.0f};
    // One entry per layer in enum order; Count is no layer and has no entry. A new layer needs its
    // repeat here and its bitmap in RoadTexture.
    return kRepeats[static_cast<int>(layer)];
}

std::shared_ptr<Material> RoadMaterial() {
    return Resources::Cached<Material>("CityMaterials/Road", [] { return Material(std::string(kRoadMaterialName)); });
}

// Has the dry material's name but a key of its own, without which the cache could not hold both.
std::shared_ptr<Material> WetRoadMaterial() {
    return Resources::Cached<Material>("CityMaterials/WetRoad",
                                       [] { return Material(std::string(kRoadMaterialName), Shader::WetRoad); });
}

std::shared_ptr<Material> FittingsMaterial() {
    return Resources::Cached<Material>("CityMaterials/Fittings", [] { return Material("Fittings"); });
}

std::shared_ptr<Material> LampMaterial() {
    return Resources::Cached<Material>("CityMaterials/Lamps", [] { return Material("Lamps"); });
}

std::shared_ptr<Material> FoliageMaterial() {
    return Resources::Cached<Material>("CityMaterials/Foliage", [] { return Material("Foliage"); });
}

void RegisterRoadTextures() {
    for (const GameCities city : EnumValues<GameCities>()) {
        // A city that paves as another adds only its sign layer to that one's texture.
        if (CitiesPavedAs(city).front() != city)
            continue;
        // The paving is that of the group's first city and holds for the others that share the
        // texture.
        const Paving paving = StreetLookOf(EnumName(city)).paving;
        Resources::Register<Texture>(MaterialsManager::RoadTexturePath(city, std::string(kRoadMaterialName)),
                                     [city, paving] { return RoadTexture(city, paving); });
    }
    // Flat detail: the wet road shader makes its own ripples.
    Resources::Register<Texture>(std::string(MaterialsManager::kDetailNormalsPath), [] {
        // Read as a normal, 0.5 stands for 0 in x and y and the full blue points straight out of
        // the surface.
        return Texture(Bitmap(4, 4, Color{0.5f, 0.5f, 1, 1}));
    });
    Resources::Register<Texture>(std::string(MaterialsManager::kDetailSpecularPath), [] {
        return Texture(Bitmap(4, 4, Color{0.3f, 0.3f, 1, 1}));
    });
    // Passes on the cached material, so that loading by path and calling RoadMaterial lead to the
    // same one.
    Resources::Register<Material>("RoadMaterials/RoadsNormal/Road", [] { return RoadMaterial(); });
    Resources::Register<Material>("RoadMaterials/RoadsSheen/Road", [] { return WetRoadMaterial(); });
}

} // namespace fc::content::streets
