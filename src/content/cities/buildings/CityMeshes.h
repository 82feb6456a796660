#pragma once

#include "content/cities/MeshPieces.h"
#include "content/cities/plan/PlanGeometry.h"
#include "engine/render/mesh/MeshBuilder.h"

#include <map>
#include <memory>

namespace fc {
class GameObject;
class Material;
} // namespace fc

namespace fc::content::buildings {

/// Near: everything. Far: the masses and their roofs, without what is too small to see from a block away. Distant:
/// plain prisms, for the far end of a street and for the skyline.
enum class Detail { Near, Far, Distant };

/// Something solid that stands still: it stops cars, hides what is behind it and casts a baked shadow.
struct Solid {
    Polygon footprint; ///< Convex, counter-clockwise.
    float top = 0;
    float bottom = 0; ///< Above 0 for a canopy: cars pass under it, and it hides nothing.
};

/// Gathers the static scenery of a city into square tiles, each one renderer with a near and a far mesh in the one
/// building material, so that a tile is one draw call; and the solids, for colliders, occluders and baked light.
class CityMeshes {
public:
    static constexpr float kTileMetres = 130;
    /// From these distances to the tile's bounds its far and distant meshes are drawn.
    static constexpr float kFarFromMetres = 70;
    static constexpr float kDistantFromMetres = 160;

    MeshBuilder& At(Vec2 where, Detail detail);
    /// Drawn only beyond the camera's far clip: towers and landmarks, in distant detail. Merged over several tiles,
    /// since it is seen whole from afar.
    MeshBuilder& Skyline(Vec2 where);
    /// Large and plain, drawn near and far alike: the sea, the hills. Not in the tiles, so never culled by them.
    MeshBuilder& Scenery() { return scenery.open; }

    void AddSolid(Polygon footprint, float top, float bottom = 0);
    const std::vector<Solid>& Solids() const { return solids; }

    /// Takes over all that `part` has gathered, as though it had been added here just now. Parts of a city made on
    /// several threads, each into a CityMeshes of its own, are absorbed in a fixed order, so the city comes out the
    /// same whatever the threads did first.
    void Absorb(CityMeshes&& part);
    /// Hands what is being added over to finished meshes: for a part, on its own thread, before it is absorbed.
    void Close();

    /// Makes the renderers, the colliders and the occluders under `parent`. The meshes are joined and packed on
    /// several threads first.
    void Finish(GameObject& parent, const std::shared_ptr<Material>& material);

private:
    struct Tile {
        MeshPieces near, far, distant;
        std::vector<Vec3> collision;
    };
    using Key = std::pair<int, int>;
    static Key KeyOf(Vec2 where, float tileMetres = kTileMetres);

    std::map<Key, Tile> tiles;
    std::map<Key, MeshPieces> skylines;
    MeshPieces scenery;
    std::vector<Solid> solids;
};

/// Runs `draw` for each detail of the tile at `where`, nearest first.
template <class Draw>
void ForEachDetail(CityMeshes& meshes, Vec2 where, Draw&& draw) {
    for (const Detail detail : {Detail::Near, Detail::Far, Detail::Distant})
        draw(meshes.At(where, detail), detail);
}

/// As ForEachDetail, and into the skyline: for what is seen across the city.
template <class Draw>
void ForEachDetailAndSkyline(CityMeshes& meshes, Vec2 where, Draw&& draw) {
    ForEachDetail(meshes, where, draw);
    draw(meshes.Skyline(where), Detail::Distant);
}

} // namespace fc::content::buildings
