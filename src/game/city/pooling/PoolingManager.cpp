#include "game/city/pooling/PoolingManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "game/city/pooling/CityAvailability.h"

namespace fc {
namespace {

/// A template is only a recipe, so this looks at a copy that never wakes.
bool IsAvailableIn(const Template& source, GameCities city) {
    GameObject& sample = Instantiate(source, nullptr, [](GameObject& root) { root.SetActive(false); });
    const CityAvailability* vehicle = sample.GetComponent<CityAvailability>();
    const bool available = vehicle && std::ranges::count(vehicle->botAvailabilityInCity, city) > 0;
    DestroyImmediate(&sample);
    return available;
}

} // namespace

PoolingManager& PoolingManager::Initialize(const std::string& path, int maxNumber, GameCities city, bool vehicle) {
    objectsFromResources = Resources::LoadAll<Template>(path);
    parent = GameObject::Create(path);
    parent->SetParent(&Owner(), Keep::WorldPose);
    if (vehicle)
        CleanObjectList(city);
    objectList.clear();
    for (int i = 0; i < maxNumber && !objectsFromResources.empty(); ++i)
        InstantiateObject(*PickTemplate({}));
    return *this;
}

GameObject* PoolingManager::GetObject(std::string_view name) {
    for (const auto& [copy, templateName] : objectList) {
        if (copy && !copy->IsActiveInHierarchy() && (name.empty() || templateName == name))
            return copy;
    }
    const Template* source = PickTemplate(name);
    return source ? &InstantiateObject(*source) : nullptr;
}

void PoolingManager::DestroyObject(GameObject* object) {
    std::erase_if(objectList, [object](const PoolingObjectInfo& info) { return info.obj == object; });
    Destroy(object);
}

void PoolingManager::CleanObjectList(GameCities city) {
    std::erase_if(objectsFromResources, [city](const auto& source) { return !IsAvailableIn(*source, city); });
}

const Template* PoolingManager::PickTemplate(std::string_view name) const {
    if (name.empty())
        return objectsFromResources.empty() ? nullptr : Random().Pick(objectsFromResources).get();
    const auto found = std::ranges::find(objectsFromResources, name, &Template::name);
    return found == objectsFromResources.end() ? nullptr : found->get();
}

GameObject& PoolingManager::InstantiateObject(const Template& source) {
    GameObject& copy = Instantiate(source);
    copy.SetParent(parent, Keep::WorldPose);
    copy.SetName(source.name + "_" + std::to_string(objectList.size()));
    copy.SetActive(false);
    objectList.push_back({copy, source.name});
    return copy;
}

} // namespace fc
