/*
 * Passes trigger contacts on to the vehicle in genericBot, to its bicycle handlers or its obstacle
 * handlers as byicileDetector says.
 */
#include "game/traffic/BotTrigger.h"

#include "engine/physics/Collider.h"
#include "game/traffic/RoadVehicle.h"

namespace fc {

void BotTrigger::OnTriggerEnter(Collider& other) {
    // The vehicle's own colliders can overlap its detector and must not count as obstacles.
    if (!genericBot || genericBot->OwnsCollider(other))
        return;
    if (byicileDetector)
        genericBot->BicycleDetectorEnter(other);
    else
        genericBot->DetectorEnter(other, side);
}

void BotTrigger::OnTriggerExit(Collider& other) {
    if (!genericBot || genericBot->OwnsCollider(other))
        return;
    if (byicileDetector)
        genericBot->BicycleDetectorExit(other);
    else
        genericBot->DetectorExit(other, side);
}

} // namespace fc
