#include "content/cities/streets/Chunks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fc::content::streets {

MeshBuilder& Chunks::At(Vec2 position) {
    return cells[{FloorToInt(position.x / kCellMetres), FloorToInt(position.y / kCellMetres)}];
}

void Chunks::Build(GameObject& parent, const std::string& name, const std::shared_ptr<Material>& material) {
    for (auto& [cell, builder] : cells) {
        if (builder.Empty())
            continue;
        GameObject& object =
            parent.CreateChild(name + "_" + std::to_string(cell.first) + "_" + std::to_string(cell.second));
        object.SetPosition({});
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(builder.Build(), material);
        renderer.castShadows = false;
    }
    cells.clear();
}

int Chunks::TriangleCount() const {
    int count = 0;
    for (const auto& [cell, builder] : cells)
        count += builder.TriangleCount();
    return count;
}

} // namespace fc::content::streets
