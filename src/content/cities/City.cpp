#include "content/cities/City.h"

#include "content/cities/buildings/CityBuildings.h"
#include "content/cities/lighting/CityLighting.h"
#include "content/cities/lighting/CityPictures.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/network/CityNetwork.h"
#include "content/cities/streets/Streets.h"
#include "engine/render/lighting/LightMap.h"

namespace fc::content {

CityObjects BuildCity(const CityPlan& plan) {
    CityObjects objects = BuildCityNetwork(plan);
    streets::BuildStreets(plan, objects);
    const buildings::CityBuildings built = buildings::BuildCityBuildings(plan);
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
