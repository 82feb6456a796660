/*
 * Stores a tapped pin's waypoint and world position for later reading.
 */
#include "game/hud/MinimapButton.h"

#include "game/city/roads/Waypoint.h"

namespace fc {

void MinimapButton::Initialize(Waypoint* spot, Vec3 worldPosition) {
    waypoint = spot;
    position = worldPosition;
}

} // namespace fc
