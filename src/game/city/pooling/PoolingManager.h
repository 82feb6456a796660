#pragma once

#include "engine/scene/Template.h"
#include "game/core/GameEnums.h"

namespace fc {

/// Copies of the templates of one resource folder. A copy is free while it is inactive: its user places and activates
/// it, and deactivates it to give it back.
class PoolingManager : public Component {
public:
    /// Makes `maxNumber` random copies. A `vehicle` pool keeps only templates whose CityAvailability lists the city.
    PoolingManager& Initialize(const std::string& path, int maxNumber, GameCities city, bool vehicle);

    /// The oldest free copy of the named template, or of any with no name; a new one if none is free.
    /// Null when the pool has no such template.
    GameObject* GetObject(std::string_view name = {});
    void DestroyObject(GameObject* object);

private:
    struct PoolingObjectInfo {
        Ref<GameObject> obj;
        std::string originalPrefabName;
    };

    void CleanObjectList(const std::string& folder, GameCities city);
    const Template* PickTemplate(std::string_view name) const;
    GameObject& InstantiateObject(const Template& source);

    std::vector<std::shared_ptr<Template>> objectsFromResources;
    std::vector<PoolingObjectInfo> objectList;
    Ref<GameObject> parent;
};

} // namespace fc
