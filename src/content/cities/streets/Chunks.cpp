#include "content/cities/streets/Chunks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace fc::content::streets {

void Chunks::Draw(Vec2 position, Detail detail, const std::function<void(MeshBuilder&)>& draw) {
    Cell& cell = cells[{FloorToInt(position.x / kCellMetres), FloorToInt(position.y / kCellMetres)}];
    if (detail != Detail::FarOnly)
        draw(cell.near);
    if (detail != Detail::NearOnly)
        draw(cell.far);
}

void Chunks::Build(GameObject& parent, const std::string& name, const std::shared_ptr<Material>& material) {
    for (auto& [place, cell] : cells) {
        if (cell.near.Empty())
            continue;
        GameObject& object =
            parent.CreateChild(name + "_" + std::to_string(place.first) + "_" + std::to_string(place.second));
        object.SetPosition({});
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(cell.near.Build(), material);
        if (!cell.far.Empty())
            renderer.lods = {{kFarMetres, cell.far.Build()}};
        renderer.castShadows = false;
    }
    cells.clear();
}

} // namespace fc::content::streets
