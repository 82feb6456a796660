#pragma once

#include "game/city/roads/Waypoint.h"

namespace fc {

/// On the root of a road tile; its neighbours are the adjacent tiles.
class WaypointTile : public Waypoint {
public:
    /// The tile's node of the route graph.
    Ref<Waypoint> centerWaypoint;
    /// Urgent clients want to go here.
    bool urgentLocation = false;
};

} // namespace fc
