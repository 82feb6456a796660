#include "content/cities/City.h"

#include "content/cities/buildings/CityBuildings.h"
#include "content/cities/lighting/CityLighting.h"
#include "content/cities/lighting/CityPictures.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/network/CityNetwork.h"
#include "content/cities/streets/Streets.h"

namespace fc::content {

CityObjects BuildCity(const CityPlan& plan) {
    CityObjects objects = BuildCityNetwork(plan);
    streets::BuildStreets(plan, objects);
    const buildings::CityBuildings built = buildings::BuildCityBuildings(plan);
    // Last, so that its light maps have the shadows of everything else.
    const lighting::CityLightSources sources{
        .shadows = {[solids = built.solids](LightMap& map) { buildings::AddToLightMap(*solids, map); }},
        .glowing = {built.material},
    };
    lighting::BuildCityLighting(plan, *objects.level, sources);
    return objects;
}

void RegisterCityContent() {
    streets::RegisterStreetContent();
    lighting::RegisterHourScenes();
    lighting::RegisterCityPictures();
}

} // namespace fc::content
