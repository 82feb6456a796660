/*
 * Assembles the visible streets of a city from its plan and registers the content that is loaded
 * by path. PrepareStreets makes the markings as plain data ahead of time, and BuildStreets merges
 * them with road surfaces and name plates before it adds lamps and signals. RegisterStreetContent
 * registers the road textures and one template per city and quality level.
 */
#include "content/cities/streets/Streets.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/Chunks.h"
#include "content/cities/streets/Furniture.h"
#include "content/cities/streets/Markings.h"
#include "content/cities/streets/RoadSurfaces.h"
#include "content/cities/streets/SignalHeads.h"
#include "content/cities/streets/StreetLamps.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/StreetMaterials.h"
#include "content/cities/streets/StreetNames.h"
#include "content/cities/streets/Trees.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/core/GameLayers.h"

namespace fc::content::streets {

StreetParts PrepareStreets(const CityPlan& plan) {
    return {PaintMarkings(plan, StreetLookOf(plan.name))};
}

void BuildStreets(const CityPlan& plan, const CityObjects& objects) {
    BuildStreets(plan, objects, PrepareStreets(plan));
}

// `parts` is taken by value because its markings are moved out; the overload above prepares a
// fresh set for callers that have none.
void BuildStreets(const CityPlan& plan, const CityObjects& objects, StreetParts parts) {
    const StreetLook& look = StreetLookOf(plan.name);
    Chunks surfaces;
    BuildRoadSurfaces(plan, look, surfaces);
    AddMarkings(std::move(parts.markings), surfaces);
    BuildNamePlates(plan, surfaces);
    // Surfaces, markings and plates must be in `surfaces` by now. They share one material because
    // they differ just in texture layer and vertex colour.
    surfaces.Build(objects, "Road", RoadMaterial());
    BuildStreetLamps(plan, objects, look);
    BuildSignalHeads(plan, objects, look);
}

void RegisterStreetContent() {
    RegisterRoadTextures();
    using Build = void (*)(const CityPlan&, GameObject&);
    constexpr std::pair<QualityLevel, Build> kSets[] = {
        {QualityLevel::Low, BuildTrees},
        {QualityLevel::Medium, BuildFurniture},
        {QualityLevel::High, BuildStreetDetails},
    };
    for (const GameCities city : EnumValues<GameCities>()) {
        for (const auto& [quality, build] : kSets) {
            // The lambda holds copies of the city and the function pointer, as kSets is gone once
            // this function returns. The plan is fetched when the template is built, not at
            // registration.
            RegisterTemplate(LevelQualityManager::ObjectsPath(city, quality),
                             [city, build = build](GameObject& root) { build(GetCityPlan(EnumName(city)), root); });
        }
    }
}

} // namespace fc::content::streets
