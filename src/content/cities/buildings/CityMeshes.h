#pragma once

#include "content/cities/plan/PlanGeometry.h"
#include "engine/render/mesh/MeshBuilder.h"

#include <map>
#include <memory>

namespace fc {
class GameObject;
class Material;
} // namespace fc

namespace fc::content::buildings {

/// Near: everything. Far: the masses and their roofs, without what is too small to see from a block away.
enum class Detail { Near, Far };

/// Something solid that stands still: it stops cars, hides what is behind it and casts a baked shadow.
struct Solid {
    Polygon footprint; ///< Convex, counter-clockwise.
    float top = 0;
};

/// Gathers the static scenery of a city into square tiles, each one renderer with a near and a far mesh in the one
/// building material, so that a tile is one draw call; and the solids, for colliders, occluders and baked light.
class CityMeshes {
public:
    static constexpr float kTileMetres = 110;
    /// The far mesh is drawn from this distance to the tile's bounds.
    static constexpr float kFarFromMetres = 70;

    MeshBuilder& At(Vec2 where, Detail detail);
    /// Drawn only beyond the camera's far clip: the skyline, hills and the sea.
    MeshBuilder& Backdrop() { return backdrop; }
    /// Large and plain, drawn near and far alike: the sea, the hills. Not in the tiles, so never culled by them.
    MeshBuilder& Scenery() { return scenery; }

    void AddSolid(Polygon footprint, float top);
    /// A solid box seen from above: centre, size along `along` and across it.
    void AddSolid(Vec2 centre, Vec2 along, Vec2 size, float top);
    const std::vector<Solid>& Solids() const { return solids; }

    /// Makes the renderers, the colliders and the occluders under `parent`.
    void Finish(GameObject& parent, const std::shared_ptr<Material>& material);

private:
    struct Tile {
        MeshBuilder near, far;
        std::vector<Vec3> collision;
    };
    using Key = std::pair<int, int>;
    static Key KeyOf(Vec2 where);

    std::map<Key, Tile> tiles;
    MeshBuilder backdrop, scenery;
    std::vector<Solid> solids;
};

/// Runs `draw` for both details of the tile at `where`.
template <class Draw>
void ForBoth(CityMeshes& meshes, Vec2 where, Draw&& draw) {
    draw(meshes.At(where, Detail::Near), Detail::Near);
    draw(meshes.At(where, Detail::Far), Detail::Far);
}

} // namespace fc::content::buildings
