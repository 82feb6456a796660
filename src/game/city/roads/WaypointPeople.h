#pragma once

#include "game/city/roads/Waypoint.h"
#include "game/city/signals/IntersectionColors.h"

namespace fc {

/// A point on a pavement. Clients wait at those with "_Up" or "_Down" in their object's name, which face the road.
class WaypointPeople : public Waypoint {
public:
    /// At a signalled crossing. The first neighbour is the point across the street.
    bool intersection = false;
    bool crossRoad = false;
    IntersectionColors currentColor = IntersectionColors::Red;
};

} // namespace fc
