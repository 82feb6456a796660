/*
 * Spreads one colour to everything that depends on it: the waypoints, the lamps and the two
 * triggers. The stored colour is what Intersection compares to decide whether a change is due.
 */
#include "game/city/signals/IntersectionRoad.h"

#include "game/city/roads/WaypointCar.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"

namespace fc {
namespace {

void SetSemaphoreLight(const std::vector<Ref<GameObject>>& lamps, bool lit) {
    for (const Ref<GameObject>& lamp : lamps)
        lamp->SetActive(lit);
}

// A template because the car and pedestrian waypoints each declare their own currentColor. Empty
// entries are skipped.
template <class Waypoints>
void ShowAt(const Waypoints& waypoints, IntersectionColors color) {
    for (const auto& waypoint : waypoints) {
        if (waypoint)
            waypoint->currentColor = color;
    }
}

} // namespace

void IntersectionRoad::SetRoadColor(IntersectionColors color) {
    currentRoadColor = color;
    ShowAt(intersectionWeypoints, color);
    // All three groups are set on each change, so the lamps of the previous colour go out. Both
    // triggers must be assigned.
    SetSemaphoreLight(redLights, color == IntersectionColors::Red);
    SetSemaphoreLight(yellowLights, color == IntersectionColors::Yellow);
    SetSemaphoreLight(greenLights, color == IntersectionColors::Green);
    intersectionTriggerColor->isRed = color == IntersectionColors::Red;
    intersectionTriggerSyncronize->trafficLightColor = color;
}

void IntersectionRoad::SetPeopleColor(IntersectionColors color) {
    currentPeopleColor = color;
    ShowAt(peopleIntersectionWaypoints, color);
}

} // namespace fc
