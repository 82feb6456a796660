#include "content/cities/buildings/OpenLand.h"

#include "content/cities/buildings/Masses.h"
#include "engine/core/Random.h"

#include <cmath>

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
    const Vec2 along = LongestSideDirection(line);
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
                      kKerbHeightMetres + 4 * kFloorLiftMetres);
    }
}

/// What is left of old walls and colonnades on open ground.
void AddRuins(const Block& block, const CityStyle& style, CityMeshes& meshes, MeshBuilder& builder, Detail detail) {
    Rng rng(static_cast<std::uint64_t>(std::abs(block.centre.x * 131 + block.centre.y * 7)));
    const Color stone = Lerp(style.paving, kWhite, 0.4f);
    const float reach = block.clearRadius * 0.8f;
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = block.centre + rng.InsideUnitCircle() * reach;
        builder.SetColor(stone.Scaled(rng.Range(0.85f, 1.0f)).WithAlpha(1));
        if (rng.Chance(0.5f)) {
            const float height = rng.Range(1.5f, 7.0f);
            builder.Cylinder(FromPlan(at, 0), FromPlan(at, height), 0.8f, 0.7f, detail == Detail::Near ? 8 : 5);
            if (detail == Detail::Near)
                meshes.AddSolid(Rectangle(at, {1, 0}, {1.6f, 1.6f}), height);
        } else {
            const Vec2 along = Normalized(rng.InsideUnitCircle() + Vec2{0.01f, 0});
            const Polygon wall = Rectangle(at, along, {rng.Range(5.0f, 12.0f), 1.2f});
            const float height = rng.Range(1.0f, 4.5f);
            AddBlock(builder, wall, 0, height, Facade::Plain, 1);
            if (detail == Detail::Near)
                meshes.AddSolid(wall, height);
        }
    }
}

/// A small fountain in the middle of a square that has no landmark.
void AddSquareFountain(const Block& block, const CityStyle& style, CityMeshes& meshes, MeshBuilder& builder,
                       Detail detail) {
    const Color stone = Lerp(style.paving, kWhite, 0.5f);
    const float radius = std::min(block.clearRadius * 0.25f, 5.0f);
    const Polygon basin = Rectangle(block.centre, {1, 0}, {radius * 2, radius * 2});
    builder.SetColor(stone);
    AddBlock(builder, basin, 0, 0.7f, Facade::Plain, 1);
    builder.SetColor(style.water).SetGloss(0.7f);
    AddLid(builder, Grown(basin, -0.4f), 0.72f);
    builder.SetGloss(0).SetColor(stone);
    builder.Cylinder(FromPlan(block.centre, 0.7f), FromPlan(block.centre, 2.6f), 0.35f, 0.25f, 8);
    if (detail == Detail::Near)
        meshes.AddSolid(basin, 0.7f);
}

} // namespace

void BuildOpenLand(const CityPlan&, const Block& block, const CityStyle& style, CityMeshes& meshes) {
    if (block.use == LandUse::Water) {
        BuildWater(block, style, meshes);
        return;
    }
    ForEachDetail(meshes, block.centre, [&](MeshBuilder& builder, Detail detail) {
        const bool paved = block.use == LandUse::Plaza || block.use == LandUse::Landmark;
        builder.SetColor(FloorColour(block.use, style)).SetGloss(0);
        builder.SetLayer(static_cast<int>(paved ? Facade::Paving : Facade::Plain));
        builder.brush.uvPerMetre = Vec2{1 / kPavingMetres};
        builder.Floor(block.buildingLine, kKerbHeightMetres + kFloorLiftMetres);
        builder.brush.uvPerMetre = Vec2{1};
        // A skirt down to below the sea, just inside the building line, so that a crack along the back of the
        // pavement shows ground and not the water under the city.
        if (detail == Detail::Near)
            AddWalls(builder, Grown(block.buildingLine, -kSkirtInsetMetres), kSeaLevelMetres - 0.3f, kKerbHeightMetres,
                     Facade::Plain, 1);
        if (block.use == LandUse::Park && detail == Detail::Near)
            AddPaths(block, style, builder);
        if (block.landmark.empty() && block.use == LandUse::Ruins && detail != Detail::Distant)
            AddRuins(block, style, meshes, builder, detail);
        if (block.landmark.empty() && block.use == LandUse::Plaza && detail != Detail::Distant)
            AddSquareFountain(block, style, meshes, builder, detail);
    });
}

} // namespace fc::content::buildings
