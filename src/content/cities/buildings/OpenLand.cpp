#include "content/cities/buildings/OpenLand.h"

#include "content/cities/buildings/Masses.h"

namespace fc::content::buildings {
namespace {

/// Just above the pavement, which lies at kerb height.
constexpr float kFloorLiftMetres = 0.01f;
constexpr float kPathWidthMetres = 3.5f;
constexpr float kSkirtInsetMetres = 0.15f;

Color FloorColour(LandUse use, const CityStyle& style) {
    switch (use) {
        case LandUse::Park:
        case LandUse::Hills: return style.lawn;
        case LandUse::Plaza:
        case LandUse::Landmark: return style.paving;
        case LandUse::Beach: return style.sand;
        case LandUse::Ruins: return Lerp(style.lawn, style.sand, 0.55f);
        default: return style.ground;
    }
}

/// The sea under the city shows through; only the quay, which faces the water, is drawn.
void BuildWater(const Block& block, const CityStyle& style, CityMeshes& meshes) {
    MeshBuilder& builder = meshes.Scenery();
    builder.SetGloss(0).SetColor(style.paving.Scaled(0.8f).WithAlpha(1));
    const Polygon inwards(block.buildingLine.rbegin(), block.buildingLine.rend());
    AddWalls(builder, inwards, kSeaLevelMetres - 0.2f, kKerbHeightMetres, Facade::Plain, 1);
}

/// Two paths that cross at the park's middle, along its longest side and across it.
void AddPaths(const Block& block, const CityStyle& style, MeshBuilder& builder) {
    const Polygon& line = block.buildingLine;
    size_t longest = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (Distance(line[i], line[(i + 1) % line.size()]) > Distance(line[longest], line[(longest + 1) % line.size()]))
            longest = i;
    }
    const Vec2 along = Normalized(line[(longest + 1) % line.size()] - line[longest]);
    builder.SetColor(style.paving.Scaled(0.95f).WithAlpha(1));
    for (const Vec2& direction : {along, RightOf(along)}) {
        // Out to the building line each way, found by stepping.
        float reach[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            const Vec2 step = direction * (side == 0 ? 1.0f : -1.0f);
            while (Contains(line, block.centre + step * (reach[side] + 1)))
                reach[side] += 1;
        }
        const Vec2 middle = block.centre + direction * ((reach[0] - reach[1]) / 2);
        builder.Floor(Rectangle(middle, direction, {reach[0] + reach[1], kPathWidthMetres}),
                      kKerbHeightMetres + 2 * kFloorLiftMetres);
    }
}

} // namespace

void BuildOpenLand(const CityPlan&, const Block& block, const CityStyle& style, CityMeshes& meshes) {
    if (block.use == LandUse::Water) {
        BuildWater(block, style, meshes);
        return;
    }
    ForEachDetail(meshes, block.centre, [&](MeshBuilder& builder, Detail detail) {
        builder.SetColor(FloorColour(block.use, style)).SetGloss(0).SetLayer(static_cast<int>(Facade::Plain));
        builder.Floor(block.buildingLine, kKerbHeightMetres + kFloorLiftMetres);
        // A skirt down to below the sea, just inside the building line, so that a crack along the back of the
        // pavement shows ground and not the water under the city.
        if (detail == Detail::Near)
            AddWalls(builder, Grown(block.buildingLine, -kSkirtInsetMetres), kSeaLevelMetres - 0.3f, kKerbHeightMetres,
                     Facade::Plain, 1);
        if (block.use == LandUse::Park && detail == Detail::Near)
            AddPaths(block, style, builder);
    });
}

} // namespace fc::content::buildings
