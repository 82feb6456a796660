/*
 * Sorts static scenery by position into square tiles and larger skyline squares, and keeps the
 * solids beside them. Drawing code writes into the open builders, parts from other threads are
 * absorbed, and Finish turns everything into scene objects. Finish does the heavy joining in
 * parallel and creates the objects afterwards on the calling thread. It uses up the meshes, so it
 * is called once, at the end.
 */
#include "content/cities/buildings/CityMeshes.h"

#include "engine/core/Parallel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluders.h"
#include "engine/render/mesh/Triangulate.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

#include <algorithm>
#include <cmath>

namespace fc::content::buildings {
namespace {

/// Colliders reach this high whatever stands there: nothing drives over a wall.
constexpr float kMinColliderMetres = 4.0f;
/// Each piece of the skyline is one draw.
constexpr float kSkylineTileMetres = 8 * CityMeshes::kTileMetres;
/// Views cull a tile by quarters of its side, and the skyline by tiles, so that what lies just outside the view
/// costs no vertices.
constexpr float kTilePartMetres = CityMeshes::kTileMetres / 4;
// A skyline square is 8 * 130 = 1040 m wide, so its parts are 130 m, the side of one tile.
constexpr float kSkylinePartMetres = kSkylineTileMetres / 8;

// Makes two triangles for each wall and a fan over the top, with no underside. A solid that starts
// at or below the ground is raised to the minimum height: a top of 1.5 m becomes 4 m. One with its
// bottom above 0 keeps its own top, so a canopy does not grow.
void AddPrismTriangles(std::vector<Vec3>& triangles, const Polygon& footprint, float bottom, float top) {
    const float height = bottom > 0 ? top : std::max(top, kMinColliderMetres);
    for (size_t i = 0; i < footprint.size(); ++i) {
        const Vec2 a = footprint[i], b = footprint[(i + 1) % footprint.size()];
        const Vec3 a0 = FromPlan(a, bottom), a1 = FromPlan(a, height), b0 = FromPlan(b, bottom),
                   b1 = FromPlan(b, height);
        triangles.insert(triangles.end(), {a0, a1, b1, a0, b1, b0});
        // The fan starts at corner 0, which covers the top correctly only if the footprint is
        // convex. Four corners give the triangles 0, 2, 1 and 0, 3, 2.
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

// Rounds down instead of towards zero, or the tiles on both sides of an axis would share a key.
// With 130 m tiles, x = -10 falls in column -1 and x = 10 in column 0.
CityMeshes::Key CityMeshes::KeyOf(Vec2 where, float tileMetres) {
    return {static_cast<int>(std::floor(where.x / tileMetres)), static_cast<int>(std::floor(where.y / tileMetres))};
}

// Creates the tile on first use. The returned builder stays in place while other tiles are added,
// since a std::map does not move its elements.
MeshBuilder& CityMeshes::At(Vec2 where, Detail detail) {
    Tile& tile = tiles[KeyOf(where)];
    switch (detail) {
        case Detail::Near: return tile.near.open;
        case Detail::Far: return tile.far.open;
        case Detail::Distant: break;
    }
    return tile.distant.open;
}

MeshBuilder& CityMeshes::Skyline(Vec2 where) {
    return skylines[KeyOf(where, kSkylineTileMetres)].open;
}

// Turns a clockwise footprint round, but does not check that it is convex; that is up to the
// caller. The whole prism goes to the tile of its mean corner, even if it crosses a border.
void CityMeshes::AddSolid(Polygon footprint, float top, float bottom) {
    if (SignedArea(footprint) < 0)
        std::ranges::reverse(footprint);
    Vec2 centre{0};
    for (const Vec2& point : footprint)
        centre += point / static_cast<float>(footprint.size());
    AddPrismTriangles(tiles[KeyOf(centre)].collision, footprint, bottom, top);
    // Comes after the triangles, which still read the footprint. The solid keeps its real top, so
    // occluders and baked shadows do not see the collider's minimum height.
    solids.push_back({std::move(footprint), top, bottom});
}

void CityMeshes::Absorb(CityMeshes&& part) {
    for (auto& [key, from] : part.tiles) {
        Tile& tile = tiles[key];
        tile.near.Absorb(std::move(from.near));
        tile.far.Absorb(std::move(from.far));
        tile.distant.Absorb(std::move(from.distant));
        // Collision triangles are plain runs of three points without indices, so appending needs
        // no renumbering.
        tile.collision.insert(tile.collision.end(), from.collision.begin(), from.collision.end());
    }
    for (auto& [key, from] : part.skylines)
        skylines[key].Absorb(std::move(from));
    scenery.Absorb(std::move(part.scenery));
    std::ranges::move(part.solids, std::back_inserter(solids));
    // Leaves the part empty, including the tiles whose contents were moved from.
    part = CityMeshes();
}

void CityMeshes::Close() {
    for (auto& [key, tile] : tiles) {
        tile.near.Close();
        tile.far.Close();
        tile.distant.Close();
    }
    for (auto& [key, skyline] : skylines)
        skyline.Close();
    scenery.Close();
}

void CityMeshes::Finish(GameObject& parent, const std::shared_ptr<Material>& material) {
    // The plain data first, on several threads: the joined and packed meshes and the colliders' search trees.
    struct Made {
        std::shared_ptr<Mesh> near, far, distant;
        std::shared_ptr<CollisionMesh> collision;
    };
    // Lists give the jobs access by number. The pointers stay valid because nothing is added to
    // the maps meanwhile, and the sorted keys give the same object order on each run.
    std::vector<std::pair<Key, Tile*>> tileList;
    for (auto& [key, tile] : tiles)
        tileList.emplace_back(key, &tile);
    std::vector<std::pair<Key, MeshPieces*>> skylineList;
    for (auto& [key, skyline] : skylines)
        skylineList.emplace_back(key, &skyline);
    std::vector<Made> made(tileList.size());
    std::vector<std::shared_ptr<Mesh>> skylineMeshes(skylineList.size());
    std::shared_ptr<Mesh> land;
    const int tileCount = static_cast<int>(tileList.size());
    const int skylineCount = static_cast<int>(skylineList.size());
    // Jobs are numbered tiles first, then skylines, then one for the scenery. With 40 tiles and 6
    // skylines there are 47: job 43 is skyline 3 and job 46 the scenery. Each writes to its own
    // slot, so they need no lock.
    ParallelFor(tileCount + skylineCount + 1, [&](int job) {
        if (job < tileCount) {
            Tile& tile = *tileList[job].second;
            Made& out = made[job];
            // The near mesh decides whether a tile is drawn: without one, anything in its far or
            // distant pieces is left out. A tile that holds nothing but solids still gets its
            // collider below.
            if (!tile.near.Empty()) {
                // A tile's facades stand in every direction and overlap each other many times over.
                for (auto [pieces, mesh] : {std::pair{&tile.near, &out.near}, std::pair{&tile.far, &out.far},
                                            std::pair{&tile.distant, &out.distant}}) {
                    if (pieces->Empty())
                        continue;
                    *mesh = pieces->JoinSealed(kTilePartMetres);
                    (*mesh)->sortedByView = true;
                }
            }
            if (!tile.collision.empty()) {
                std::vector<std::uint32_t> indices(tile.collision.size());
                // No points are shared, so the indices simply count up: 0, 1, 2 is the first
                // triangle, 3, 4, 5 the second.
                for (size_t i = 0; i < indices.size(); ++i)
                    indices[i] = static_cast<std::uint32_t>(i);
                out.collision = std::make_shared<CollisionMesh>(std::move(tile.collision), std::move(indices));
                // The result is not used here. The call has the search tree made on this thread,
                // before the collider needs it.
                out.collision->Tree();
            }
        } else if (job < tileCount + skylineCount) {
            skylineMeshes[job - tileCount] = skylineList[job - tileCount].second->JoinSealed(kSkylinePartMetres);
        } else if (!scenery.Empty()) {
            land = scenery.JoinSealed();
        }
    });

    // Scene objects are created one after another here, outside the parallel jobs.
    for (int index = 0; index < tileCount; ++index) {
        const Key key = tileList[index].first;
        Made& out = made[index];
        GameObject& object =
            parent.CreateChild("Buildings_" + std::to_string(key.first) + "_" + std::to_string(key.second));
        if (out.near) {
            GameObject& look = object.CreateChild("Look");
            look.SetLayer(GameLayers::buildingsLayer);
            AddRenderer(look, std::move(out.near), material);
            // The levels go in by rising distance: far from 70 m, distant from 160 m. An empty
            // level is left out, and the one before it carries on.
            auto& lods = look.Require<MeshRenderer>().lods;
            if (out.far)
                lods.push_back({kFarFromMetres, std::move(out.far)});
            if (out.distant)
                lods.push_back({kDistantFromMetres, std::move(out.distant)});
        }
        if (out.collision) {
            GameObject& solid = object.CreateChild("Colliders");
            solid.SetLayer(GameLayers::buildingCollidersLayer);
            solid.AddComponent<MeshCollider>(std::move(out.collision));
        }
    }
    for (int index = 0; index < skylineCount; ++index) {
        const Key key = skylineList[index].first;
        GameObject& far = parent.CreateChild("Skyline_" + std::to_string(key.first) + "_" + std::to_string(key.second));
        far.SetLayer(GameLayers::buildingsLayer);
        AddRenderer(far, std::move(skylineMeshes[index]), material);
        far.Require<MeshRenderer>().backdrop = true;
    }
    if (land) {
        // Two renderers share one mesh and differ in the backdrop flag alone, so `land` is passed
        // on without being moved from.
        for (const bool backdrop : {false, true}) {
            GameObject& object = parent.CreateChild(backdrop ? "FarScenery" : "Scenery");
            object.SetLayer(GameLayers::buildingsLayer);
            AddRenderer(object, land, material);
            object.Require<MeshRenderer>().backdrop = backdrop;
        }
    }
    auto& occluders = parent.AddComponent<Occluders>();
    for (const Solid& solid : solids) {
        // A solid that starts above the ground would hide what can be seen beneath it.
        if (solid.bottom <= 0)
            occluders.Add(solid.footprint, solid.top);
    }
}

} // namespace fc::content::buildings
