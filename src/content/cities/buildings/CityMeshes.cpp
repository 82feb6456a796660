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
/// Each part of the skyline is one draw.
constexpr float kSkylineTileMetres = 4 * CityMeshes::kTileMetres;

void AddPrismTriangles(std::vector<Vec3>& triangles, const Polygon& footprint, float bottom, float top) {
    const float height = bottom > 0 ? top : std::max(top, kMinColliderMetres);
    for (size_t i = 0; i < footprint.size(); ++i) {
        const Vec2 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        const Vec3 a0 = FromPlan(a, bottom), a1 = FromPlan(a, height), b0 = FromPlan(b, bottom),
                   b1 = FromPlan(b, height);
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

CityMeshes::Key CityMeshes::KeyOf(Vec2 where, float tileMetres) {
    return {static_cast<int>(std::floor(where.x / tileMetres)), static_cast<int>(std::floor(where.y / tileMetres))};
}

MeshBuilder& CityMeshes::At(Vec2 where, Detail detail) {
    Tile& tile = tiles[KeyOf(where)];
    switch (detail) {
        case Detail::Near: return tile.near;
        case Detail::Far: return tile.far;
        case Detail::Distant: break;
    }
    return tile.distant;
}

MeshBuilder& CityMeshes::Skyline(Vec2 where) {
    return skylines[KeyOf(where, kSkylineTileMetres)];
}

void CityMeshes::AddSolid(Polygon footprint, float top, float bottom) {
    if (SignedArea(footprint) < 0)
        std::ranges::reverse(footprint);
    Vec2 centre{0};
    for (const Vec2& point : footprint)
        centre += point / static_cast<float>(footprint.size());
    AddPrismTriangles(tiles[KeyOf(centre)].collision, footprint, bottom, top);
    solids.push_back({std::move(footprint), top, bottom});
}

void CityMeshes::Finish(GameObject& parent, const std::shared_ptr<Material>& material) {
    for (auto& [key, tile] : tiles) {
        GameObject& object =
            parent.CreateChild("Buildings_" + std::to_string(key.first) + "_" + std::to_string(key.second));
        if (!tile.near.Empty()) {
            GameObject& look = object.CreateChild("Look");
            look.SetLayer(GameLayers::buildingsLayer);
            AddRenderer(look, tile.near.BuildSealed(), material);
            auto& lods = look.Require<MeshRenderer>().lods;
            if (!tile.far.Empty())
                lods.push_back({kFarFromMetres, tile.far.BuildSealed()});
            if (!tile.distant.Empty())
                lods.push_back({kDistantFromMetres, tile.distant.BuildSealed()});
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
    for (auto& [key, skyline] : skylines) {
        GameObject& far = parent.CreateChild("Skyline_" + std::to_string(key.first) + "_" + std::to_string(key.second));
        far.SetLayer(GameLayers::buildingsLayer);
        AddRenderer(far, skyline.BuildSealed(), material);
        far.Require<MeshRenderer>().backdrop = true;
    }
    if (!scenery.Empty()) {
        const std::shared_ptr<Mesh> land = scenery.BuildSealed();
        for (const bool backdrop : {false, true}) {
            GameObject& object = parent.CreateChild(backdrop ? "FarScenery" : "Scenery");
            object.SetLayer(GameLayers::buildingsLayer);
            AddRenderer(object, land, material);
            object.Require<MeshRenderer>().backdrop = backdrop;
        }
    }
    auto& occluders = parent.AddComponent<Occluders>();
    for (const Solid& solid : solids) {
        if (solid.bottom <= 0)
            occluders.Add(solid.footprint, solid.top);
    }
}

} // namespace fc::content::buildings
