/*
 * Loads a folder's templates, drops those that do not suit the city if the pool is for vehicles,
 * and fills a list with inactive copies. GetObject looks through that list for an inactive copy
 * and otherwise makes one more, so the pool can grow past its first size. The cities of each
 * template are kept in a global table that outlives the pools, so later pools need not build
 * samples again.
 */
#include "game/city/pooling/PoolingManager.h"

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "game/city/pooling/CityAvailability.h"

#include <map>

namespace fc {
namespace {

/// The cities of each vehicle template, by folder and name. A template is only a recipe, so finding them means
/// building a copy that never wakes: a whole vehicle, once a game rather than at every load.
struct KnownCities {
    std::map<std::string, std::vector<GameCities>, std::less<>> byTemplate;
};

bool IsAvailableIn(const std::string& folder, const Template& source, GameCities city) {
    auto& known = Global<KnownCities>().byTemplate;
    // The folder is part of the key, so templates of the same name in two folders keep separate
    // entries.
    const std::string key = folder + '/' + source.name;
    auto found = known.find(key);
    if (found == known.end()) {
        GameObject& sample = Instantiate(source, nullptr, [](GameObject& root) { root.SetActive(false); });
        const CityAvailability* vehicle = sample.GetComponent<CityAvailability>();
        // A template without CityAvailability is stored with an empty list: it suits no city, and
        // it is not built again to find that out.
        found = known.emplace(key, vehicle ? vehicle->botAvailabilityInCity : std::vector<GameCities>{}).first;
        DestroyImmediate(&sample);
    }
    return std::ranges::count(found->second, city) > 0;
}

} // namespace

PoolingManager& PoolingManager::Initialize(const std::string& path, int maxNumber, GameCities city, bool vehicle) {
    objectsFromResources = Resources::LoadAll<Template>(path);
    parent = GameObject::Create(path);
    parent->SetParent(&Owner(), Keep::WorldPose);
    // The templates must be sorted out before the loop below, which picks from whatever is left.
    // If none is left, the pool starts empty.
    if (vehicle)
        CleanObjectList(path, city);
    objectList.clear();
    for (int i = 0; i < maxNumber && !objectsFromResources.empty(); ++i)
        InstantiateObject(*PickTemplate({}));
    return *this;
}

GameObject* PoolingManager::GetObject(std::string_view name) {
    // New copies go to the end of the list, so the first match is the oldest. A copy destroyed
    // elsewhere reads as null and is passed over.
    for (const auto& [copy, templateName] : objectList) {
        if (copy && !copy->IsActiveInHierarchy() && (name.empty() || templateName == name))
            return copy;
    }
    const Template* source = PickTemplate(name);
    return source ? &InstantiateObject(*source) : nullptr;
}

void PoolingManager::DestroyObject(GameObject* object) {
    // The entry goes first, so the list no longer holds a copy that is about to be destroyed.
    std::erase_if(objectList, [object](const PoolingObjectInfo& info) { return info.obj == object; });
    Destroy(object);
}

void PoolingManager::CleanObjectList(const std::string& folder, GameCities city) {
    std::erase_if(objectsFromResources, [&](const auto& source) { return !IsAvailableIn(folder, *source, city); });
}

// An empty name means a random template, a given one the first exact match.
const Template* PoolingManager::PickTemplate(std::string_view name) const {
    if (name.empty())
        return objectsFromResources.empty() ? nullptr : Random().Pick(objectsFromResources).get();
    const auto found = std::ranges::find(objectsFromResources, name, &Template::name);
    return found == objectsFromResources.end() ? nullptr : found->get();
}

GameObject& PoolingManager::InstantiateObject(const Template& source) {
    GameObject& copy = Instantiate(source);
    copy.SetParent(parent, Keep::WorldPose);
    // The number is the list's size before this copy joins it: the first copy of "Road" in an
    // empty pool is "Road_0". Lookups go by the template name stored below, not by this label.
    copy.SetName(source.name + "_" + std::to_string(objectList.size()));
    // Inactive marks the copy as free, so GetObject hands even a new one over inactive, for its
    // user to activate.
    copy.SetActive(false);
    objectList.push_back({copy, source.name});
    return copy;
}

} // namespace fc
