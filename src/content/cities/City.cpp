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
    buildings::BuildCityBuildings(plan);
    // Last, so that its light maps have the shadows of everything else.
    lighting::BuildCityLighting(plan, *objects.level);
    return objects;
}

void RegisterCityContent() {
    streets::RegisterStreetContent();
    lighting::RegisterHourScenes();
    lighting::RegisterCityPictures();
}

} // namespace fc::content
