/*
 * Turns a plan's blocks into buildings in two stages. The first makes plain meshes and solids for
 * each block in parallel and touches no scene object. The second absorbs them in block order, adds
 * the station buildings and the edges, and creates the scene objects. The solids go back to the
 * caller for the light maps.
 */
#include "content/cities/buildings/CityBuildings.h"

#include "content/cities/buildings/Edges.h"
#include "content/cities/buildings/Facades.h"
#include "content/cities/buildings/Landmarks.h"
#include "content/cities/buildings/Masses.h"
#include "content/cities/buildings/OpenLand.h"
#include "content/cities/buildings/StationBuildings.h"
#include "engine/core/Parallel.h"
#include "engine/core/Random.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/scene/GameObject.h"

namespace fc::content::buildings {
namespace {

/// Buildings keep this far from a forecourt.
constexpr float kForecourtMarginMetres = 3.0f;
// A mass taller than this is drawn into the skyline as well as into its tile.
constexpr float kSkylineMetres = 22.0f;

std::vector<Polygon> KeepClear(const CityPlan& plan, const Block& block) {
    std::vector<Polygon> clear;
    for (const int station : block.stations)
        clear.push_back(Grown(plan.stations[station].Footprint(), kForecourtMarginMetres));
    return clear;
}

// Each block seeds its own generator from the plan's seed and its index, so its buildings come out
// the same whichever thread runs first. With seed 2, block 3 starts from 2 * 7727 + 3 = 15457.
void BuildBlock(const CityPlan& plan, int index, const CityStyle& style, CityMeshes& meshes) {
    const Block& block = plan.blocks[index];
    const LotRule& rule = style.RuleFor(block.use);
    // A land use without building kinds gets no lots here; open land and landmarks are still tried
    // for the block.
    if (rule.kinds.empty())
        return;
    Rng rng(plan.seed * 7727u + static_cast<unsigned>(index));
    for (const Lot& lot : SplitIntoLots(block, rule, KeepClear(plan, block), rng)) {
        const Mass mass = RaiseMass(lot, rule, style, rng);
        // The mean of the lot's four corners picks the tile. The whole building goes there in
        // every detail, even where it reaches over a tile's border.
        Vec2 centre{0};
        for (const Vec2& corner : lot.corners)
            centre += corner / 4.0f;
        const auto dress = [&](MeshBuilder& builder, Detail detail) { DressMass(mass, style, builder, detail); };
        // Towers make the skyline, which is seen across the city.
        if (mass.height > kSkylineMetres)
            ForEachDetailAndSkyline(meshes, centre, dress);
        else
            ForEachDetail(meshes, centre, dress);
        // Outside `dress`, which runs three or four times per building and would add the solids as
        // often.
        AddMassSolids(mass, meshes);
    }
}

} // namespace

BuildingParts PrepareBuildings(const CityPlan& plan) {
    const CityStyle& style = StyleOf(plan.name);
    // Each block on a thread of its own, into meshes of its own, which are then taken in the blocks' order.
    BuildingParts parts{std::vector<CityMeshes>(plan.blocks.size())};
    // The list has its full size before the threads start and each job writes its own element
    // alone, so no lock is needed.
    ParallelFor(static_cast<int>(parts.blocks.size()), [&](int index) {
        CityMeshes& part = parts.blocks[index];
        BuildBlock(plan, index, style, part);
        BuildOpenLand(plan, plan.blocks[index], style, part);
        BuildLandmark(plan, plan.blocks[index], style, part);
        part.Close();
    });
    return parts;
}

CityBuildings BuildCityBuildings(const CityPlan& plan) {
    return BuildCityBuildings(plan, PrepareBuildings(plan));
}

// Takes the parts by value and empties them as it goes. Stations and edges are added after all
// blocks, and Finish must come last, since it uses up the gathered meshes.
CityBuildings BuildCityBuildings(const CityPlan& plan, BuildingParts parts) {
    const CityStyle& style = StyleOf(plan.name);
    CityMeshes meshes;
    for (CityMeshes& part : parts.blocks)
        meshes.Absorb(std::move(part));
    for (const StationSite& site : plan.stations)
        BuildStationBuilding(site, style, meshes);
    BuildEdges(plan, style, meshes);

    CityBuildings buildings{.material = BuildingMaterial()};
    meshes.Finish(GameObject::Create("Buildings"), buildings.material);
    // A shared copy, because `meshes` ends with this function while the light maps read the solids
    // later. Finish leaves the solids in place.
    buildings.solids = std::make_shared<const std::vector<Solid>>(meshes.Solids());
    return buildings;
}

void AddToLightMap(const std::vector<Solid>& solids, LightMap& lightMap) {
    for (const Solid& solid : solids)
        lightMap.AddPrism(solid.footprint, solid.bottom, solid.top);
}

} // namespace fc::content::buildings
