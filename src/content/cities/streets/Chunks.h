#pragma once

#include "content/cities/MeshPieces.h"
#include "engine/core/Math.h"
#include "engine/render/mesh/MeshBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace fc {
class GameObject;
class Material;
} // namespace fc

namespace fc::content {
struct CityObjects;
}

namespace fc::content::streets {

/// Static geometry gathered by square cells of the map, so that a cell is one draw call that can be culled whole.
/// Road tiles are too short for that: down a long street they would cost a draw call every 40 m. Each cell has a
/// plainer copy for when it is far away.
class Chunks {
public:
    static constexpr float kCellMetres = 120;
    /// Beyond this the plainer copy is drawn.
    static constexpr float kFarMetres = 90;

    enum class Detail { Everywhere, NearOnly, FarOnly };

    /// Draws into the cell that holds `position` on the map, in the world's coordinates, for the views that `detail`
    /// names. Set the brush inside `draw`: each view has a builder of its own.
    void Draw(Vec2 position, Detail detail, const std::function<void(MeshBuilder&)>& draw);

    /// Takes over what `part` has gathered, as though it had been drawn here just now: for parts drawn on several
    /// threads, absorbed in a fixed order.
    void Absorb(Chunks&& part);
    /// Hands what has been drawn over to finished meshes: for a part, on its own thread, before it is absorbed.
    void Close();

    /// One renderer on the road layer for each cell, on the road tile nearest the cell's middle; every tile names the
    /// one that draws its road (`RoadTile::roadSurface`), which is where the wet roads look for it. Nothing throws
    /// shadows in real time: the light map has them.
    void Build(const CityObjects& objects, const std::string& name, const std::shared_ptr<Material>& material);

private:
    struct Cell {
        MeshPieces near, far;
    };
    std::map<std::pair<int, int>, Cell> cells;
};

} // namespace fc::content::streets
