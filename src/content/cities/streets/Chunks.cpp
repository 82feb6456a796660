/*
 * Gathers static geometry in a map of square cells and turns each cell that has near geometry into
 * one renderer in the scene. Parts filled and closed on threads of their own can be absorbed into
 * one owner. Build then packs the meshes in parallel but creates the objects one by one, each on a
 * road tile that serves as its holder, and leaves the map empty.
 */
#include "content/cities/streets/Chunks.h"

#include "content/cities/network/CityObjects.h"
#include "engine/core/Parallel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {
namespace {

/// Views cull a cell by quarters of its side, so that the part of a cell outside the view costs no vertices.
constexpr float kPartMetres = Chunks::kCellMetres / 4;

template <class Visit>
void ForEachTile(const CityObjects& objects, Visit&& visit) {
    for (RoadTile* tile : objects.junctionTiles)
        visit(*tile);
    for (const auto& street : objects.streetTiles)
        for (RoadTile* tile : street)
            visit(*tile);
}

/// The nearest tile that holds no road mesh yet: the wet roads take only the first that a tile holds.
RoadTile& FreeTileNearest(const CityObjects& objects, Vec3 point) {
    // At least one free tile must be left, and Build uses one up for each cell it draws. On a tie
    // the tile visited first wins, junction tiles before street tiles.
    RoadTile* best = nullptr;
    const auto distance = [&](const RoadTile& tile) { return SqrLength(Flat(tile.Owner().Position() - point)); };
    ForEachTile(objects, [&](RoadTile& tile) {
        if (!tile.roadSurface && (!best || distance(tile) < distance(*best)))
            best = &tile;
    });
    return *best;
}

// Cell (0, -1) has its middle at x 60, z -60.
Vec3 CellMiddle(std::pair<int, int> place) {
    return Vec3{static_cast<float>(place.first) + 0.5f, 0, static_cast<float>(place.second) + 0.5f} *
           Chunks::kCellMetres;
}

/// Each tile learns which cell's mesh draws its road: the cell it stands in, or the nearest drawn one.
void TellTilesTheirRoad(const CityObjects& objects, const std::map<std::pair<int, int>, MeshRenderer*>& drawn) {
    if (drawn.empty())
        return;
    ForEachTile(objects, [&](RoadTile& tile) {
        // Holders keep the mesh they carry, even when they stand in another cell.
        if (tile.roadSurface)
            return;
        const Vec3 at = tile.Owner().Position();
        const auto own = drawn.find({FloorToInt(at.x / Chunks::kCellMetres), FloorToInt(at.z / Chunks::kCellMetres)});
        if (own != drawn.end()) {
            tile.roadSurface = own->second;
            return;
        }
        const auto nearest = std::ranges::min_element(
            drawn, {}, [&](const auto& cell) { return SqrLength(Flat(CellMiddle(cell.first) - at)); });
        tile.roadSurface = nearest->second;
    });
}

} // namespace

void Chunks::Draw(Vec2 position, Detail detail, const std::function<void(MeshBuilder&)>& draw) {
    // Rounding down keeps the cells equal in size across zero: -5 m falls in cell -1, not 0. The
    // position alone picks the cell, and geometry that reaches over the border is not cut.
    Cell& cell = cells[{FloorToInt(position.x / kCellMetres), FloorToInt(position.y / kCellMetres)}];
    // For Everywhere, draw runs twice, once for each copy, so it must not count on running once.
    if (detail != Detail::FarOnly)
        draw(cell.near.open);
    if (detail != Detail::NearOnly)
        draw(cell.far.open);
}

void Chunks::Absorb(Chunks&& part) {
    for (auto& [place, from] : part.cells) {
        Cell& cell = cells[place];
        cell.near.Absorb(std::move(from.near));
        cell.far.Absorb(std::move(from.far));
    }
    part.cells.clear();
}

void Chunks::Close() {
    for (auto& [place, cell] : cells) {
        cell.near.Close();
        cell.far.Close();
    }
}

void Chunks::Build(const CityObjects& objects, const std::string& name, const std::shared_ptr<Material>& material) {
    std::vector<std::pair<std::pair<int, int>, Cell*>> drawn;
    // A cell with far geometry alone gets no renderer. The pointers stay good because no cell is
    // added or removed before the map is cleared.
    for (auto& [place, cell] : cells)
        if (!cell.near.Empty())
            drawn.emplace_back(place, &cell);
    // Packing the meshes is plain work on plain data, so it goes on several threads.
    std::vector<std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> meshes(drawn.size());
    // Each index touches just its own cell and its own slot, so the threads need no lock.
    ParallelFor(static_cast<int>(drawn.size()), [&](int index) {
        Cell& cell = *drawn[index].second;
        meshes[index].first = cell.near.JoinSealed(kPartMetres);
        if (!cell.far.Empty())
            meshes[index].second = cell.far.JoinSealed(kPartMetres);
    });
    std::map<std::pair<int, int>, MeshRenderer*> renderers;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto place = drawn[index].first;
        RoadTile& holder = FreeTileNearest(objects, CellMiddle(place));
        GameObject& object = holder.Owner().CreateChild(name);
        // The vertices are in the world's coordinates, so the object goes to the origin although
        // its parent tile stands elsewhere.
        object.SetPosition({});
        object.SetLayer(GameLayers::roadLayer);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(std::move(meshes[index].first), material);
        if (meshes[index].second)
            renderer.lods = {{kFarMetres, std::move(meshes[index].second)}};
        renderer.castShadows = false;
        renderers[place] = &renderer;
        // Marks the tile as taken, so that the search for the next cell passes over it.
        holder.roadSurface = renderer;
    }
    TellTilesTheirRoad(objects, renderers);
    cells.clear();
}

} // namespace fc::content::streets
