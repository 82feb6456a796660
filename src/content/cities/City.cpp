#include "content/cities/City.h"

#include "content/cities/buildings/CityBuildings.h"
#include "content/cities/lighting/CityLighting.h"
#include "content/cities/lighting/CityPictures.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/network/CityNetwork.h"
#include "content/cities/streets/Streets.h"
#include "engine/core/Global.h"
#include "engine/render/lighting/LightMap.h"

#include <future>
#include <utility>

namespace fc::content {
namespace {

/// The plain data of a city, which other threads make while the loading screen comes up.
struct CityParts {
    streets::StreetParts streets;
    buildings::BuildingParts buildings;
};

CityParts PrepareParts(const CityPlan& plan) {
    return {streets::PrepareStreets(plan), buildings::PrepareBuildings(plan)};
}

struct PreparedCity {
    const CityPlan* plan = nullptr;
    std::future<CityParts> parts;
};

/// What was prepared for this plan, waiting for it if need be; else made now. A preparation for another plan is
/// dropped.
CityParts TakeParts(const CityPlan& plan) {
    PreparedCity& prepared = Global<PreparedCity>();
    if (!prepared.parts.valid())
        return PrepareParts(plan);
    CityParts parts = prepared.parts.get();
    if (std::exchange(prepared.plan, nullptr) != &plan)
        return PrepareParts(plan);
    return parts;
}

} // namespace

void PrepareCity(const CityPlan& plan) {
    PreparedCity& prepared = Global<PreparedCity>();
    if (prepared.parts.valid()) {
        if (prepared.plan == &plan)
            return;
        prepared.parts.wait(); // the threads must not outlive what they read
    }
    prepared = {&plan, std::async(std::launch::async, [&plan] { return PrepareParts(plan); })};
}

CityObjects BuildCity(const CityPlan& plan) {
    CityParts parts = TakeParts(plan);
    CityObjects objects = BuildCityNetwork(plan);
    streets::BuildStreets(plan, objects, std::move(parts.streets));
    const buildings::CityBuildings built = buildings::BuildCityBuildings(plan, std::move(parts.buildings));
    // Last: its light maps take the shadows of everything else, and the buildings' windows glow by the hour.
    const auto shade = [solids = built.solids](LightMap& map) { buildings::AddToLightMap(*solids, map); };
    lighting::BuildCityLighting(plan, *objects.level, {.shadows = {shade}, .glowing = {built.material}});
    return objects;
}

void RegisterCityContent() {
    streets::RegisterStreetContent();
    lighting::RegisterHourScenes();
    lighting::RegisterCityPictures();
}

} // namespace fc::content
