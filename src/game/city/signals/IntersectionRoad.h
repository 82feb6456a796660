#pragma once

#include "engine/core/Ref.h"
#include "game/city/signals/IntersectionColors.h"

#include <vector>

namespace fc {

class GameObject;
class IntersectionTriggerColor;
class IntersectionTriggerSyncronize;
class WaypointCar;
class WaypointPeople;

/// One approach of an intersection, with everything that shows or carries its colours.
struct IntersectionRoad {
    void SetRoadColor(IntersectionColors color);
    void SetPeopleColor(IntersectionColors color);

    /// At the stop line.
    std::vector<Ref<WaypointCar>> intersectionWeypoints;
    /// At both ends of the crossing.
    std::vector<Ref<WaypointPeople>> peopleIntersectionWaypoints;
    /// Objects that are active while their colour shows.
    std::vector<Ref<GameObject>> redLights, yellowLights, greenLights;
    Ref<IntersectionTriggerColor> intersectionTriggerColor;
    Ref<IntersectionTriggerSyncronize> intersectionTriggerSyncronize;

    IntersectionColors currentRoadColor = IntersectionColors::Red;
    IntersectionColors currentPeopleColor = IntersectionColors::Red;
};

} // namespace fc
