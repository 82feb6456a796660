/*
 * Builds a city's working scene from its plan by running one builder after another over a shared
 * CityObjects, which carries what the earlier steps made to the later ones.
 */
#include "content/cities/network/CityNetwork.h"

#include "content/cities/network/Ground.h"
#include "content/cities/network/Lanes.h"
#include "content/cities/network/Pavements.h"
#include "content/cities/network/Places.h"
#include "content/cities/network/Signals.h"
#include "content/cities/network/Tiles.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/scene/GameObject.h"

namespace fc::content {

CityObjects BuildCityNetwork(const CityPlan& plan) {
    using namespace network;
    CityObjects objects;
    objects.level = GameObject::Create(plan.name);
    // Comes first because the ground's colliders and the lanes' waypoints hang on the tiles.
    BuildTiles(plan, objects);
    BuildGround(plan, objects);
    BuildSignals(plan, objects);
    // Stop lines enter themselves in the intersections' lists, so the signals must already stand.
    BuildLanes(plan, objects, LaneUser::Vehicles);
    if (plan.bicycleLanes)
        BuildLanes(plan, objects, LaneUser::Bicycles);
    BuildPavements(plan, objects);
    BuildStations(plan, objects);
    BuildStartPositions(plan, objects);
    ChooseDestinations(objects);
    return objects;
}

} // namespace fc::content
