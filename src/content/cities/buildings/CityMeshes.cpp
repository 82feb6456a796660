#include "content/cities/buildings/CityMeshes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluders.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

#include <cmath>

namespace fc::content::buildings {
namespace {

/// Colliders reach this high whatever stands there: nothing drives over a wall.
constexpr float kMinColliderMetres = 4.0f;

void AddPrismTriangles(std::vector<Vec3>& triangles, const Polygon& footprint, float top) {
    const float height = std::max(top, kMinColliderMetres);
    for (size_t i = 0; i < footprint.size(); ++i) {
        const Vec2 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        const Vec3 a0 = FromPlan(a, 0), a1 = FromPlan(a, height), b0 = FromPlan(b, 0), b1 = FromPlan(b, height);
        triangles.insert(triangles.end(), {a0, a1, b1, a0, b1, b0});
        if (i >= 1 && i + 1 < footprint.size())
            triangles.insert(triangles.end(),
                             {FromPlan(footprint[0], height), FromPlan(b, height), FromPlan(a, height)});
    }
}

void AddRenderer(GameObject& object, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material) {
    auto& renderer = object.AddComponent<MeshRenderer>(std::move(mesh), material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
}

} // namespace

CityMeshes::Key CityMeshes::KeyOf(Vec2 where) {
    return {static_cast<int>(std::floor(where.x / kTileMetres)), static_cast<int>(std::floor(where.y / kTileMetres))};
}

MeshBuilder& CityMeshes::At(Vec2 where, Detail detail) {
    Tile& tile = tiles[KeyOf(where)];
    return detail == Detail::Near ? tile.near : tile.far;
}

void CityMeshes::AddSolid(Polygon footprint, float top) {
    if (SignedArea(footprint) < 0)
        std::ranges::reverse(footprint);
    Vec2 centre{0};
    for (const Vec2& point : footprint)
        centre += point / static_cast<float>(footprint.size());
    AddPrismTriangles(tiles[KeyOf(centre)].collision, footprint, top);
    solids.push_back({std::move(footprint), top});
}

void CityMeshes::AddSolid(Vec2 centre, Vec2 along, Vec2 size, float top) {
    const Vec2 x = along * (size.x / 2), y = -RightOf(along) * (size.y / 2);
    AddSolid({centre - x - y, centre + x - y, centre + x + y, centre - x + y}, top);
}

void CityMeshes::Finish(GameObject& parent, const std::shared_ptr<Material>& material) {
    for (auto& [key, tile] : tiles) {
        GameObject& object =
            parent.CreateChild("Buildings_" + std::to_string(key.first) + "_" + std::to_string(key.second));
        if (!tile.near.Empty()) {
            GameObject& look = object.CreateChild("Look");
            look.SetLayer(GameLayers::buildingsLayer);
            AddRenderer(look, tile.near.Build(), material);
            if (!tile.far.Empty())
                look.Require<MeshRenderer>().lods.push_back({kFarFromMetres, tile.far.Build()});
        }
        if (!tile.collision.empty()) {
            std::vector<std::uint32_t> indices(tile.collision.size());
            for (size_t i = 0; i < indices.size(); ++i)
                indices[i] = static_cast<std::uint32_t>(i);
            GameObject& solid = object.CreateChild("Colliders");
            solid.SetLayer(GameLayers::buildingCollidersLayer);
            solid.AddComponent<MeshCollider>(
                std::make_shared<CollisionMesh>(std::move(tile.collision), std::move(indices)));
        }
    }
    const std::shared_ptr<Mesh> land = scenery.Empty() ? nullptr : scenery.Build();
    if (land) {
        GameObject& object = parent.CreateChild("Scenery");
        object.SetLayer(GameLayers::buildingsLayer);
        AddRenderer(object, land, material);
        backdrop.Append(*land);
    }
    if (!backdrop.Empty()) {
        GameObject& far = parent.CreateChild("Skyline");
        far.SetLayer(GameLayers::buildingsLayer);
        AddRenderer(far, backdrop.Build(), material);
        far.Require<MeshRenderer>().backdrop = true;
    }
    auto& occluders = parent.AddComponent<Occluders>();
    for (const Solid& solid : solids)
        occluders.Add(solid.footprint, solid.top);
}

} // namespace fc::content::buildings
