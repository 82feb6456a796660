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

GameObject& TileNearest(const CityObjects& objects, Vec3 point) {
    GameObject* best = nullptr;
    const auto consider = [&](RoadTile* tile) {
        if (!best || SqrLength(tile->Owner().Position() - point) < SqrLength(best->Position() - point))
            best = &tile->Owner();
    };
    for (RoadTile* tile : objects.junctionTiles)
        consider(tile);
    for (const auto& street : objects.streetTiles)
        for (RoadTile* tile : street)
            consider(tile);
    return *best;
}

} // namespace

void Chunks::Draw(Vec2 position, Detail detail, const std::function<void(MeshBuilder&)>& draw) {
    Cell& cell = cells[{FloorToInt(position.x / kCellMetres), FloorToInt(position.y / kCellMetres)}];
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
    for (auto& [place, cell] : cells)
        if (!cell.near.Empty())
            drawn.emplace_back(place, &cell);
    // Packing the meshes is plain work on plain data, so it goes on several threads.
    std::vector<std::pair<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>>> meshes(drawn.size());
    ParallelFor(static_cast<int>(drawn.size()), [&](int index) {
        Cell& cell = *drawn[index].second;
        meshes[index].first = cell.near.JoinSealed(kPartMetres);
        if (!cell.far.Empty())
            meshes[index].second = cell.far.JoinSealed(kPartMetres);
    });
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const auto place = drawn[index].first;
        const Vec3 middle =
            Vec3{static_cast<float>(place.first) + 0.5f, 0, static_cast<float>(place.second) + 0.5f} * kCellMetres;
        GameObject& object = TileNearest(objects, middle).CreateChild(name);
        object.SetPosition({});
        object.SetLayer(GameLayers::roadLayer);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(std::move(meshes[index].first), material);
        if (meshes[index].second)
            renderer.lods = {{kFarMetres, std::move(meshes[index].second)}};
        renderer.castShadows = false;
    }
    cells.clear();
}

} // namespace fc::content::streets
