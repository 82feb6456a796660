#pragma once

#include "engine/core/Math.h"
#include "engine/render/mesh/MeshBuilder.h"

#include <map>
#include <memory>
#include <string>

namespace fc {
class GameObject;
class Material;
} // namespace fc

namespace fc::content::streets {

/// Static geometry gathered by square cells of the map, so that a cell is one draw call that can be culled whole.
class Chunks {
public:
    static constexpr float kCellMetres = 120;

    /// The builder of the cell that holds `position` on the map. World coordinates go into it as they are.
    MeshBuilder& At(Vec2 position);

    /// One renderer per cell under `parent`, in the world's coordinates; nothing throws shadows in real time, since
    /// the light map has them already.
    void Build(GameObject& parent, const std::string& name, const std::shared_ptr<Material>& material);
    int TriangleCount() const;

private:
    std::map<std::pair<int, int>, MeshBuilder> cells;
};

} // namespace fc::content::streets
