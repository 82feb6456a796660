#pragma once

#include "engine/scene/Component.h"

namespace fc {

class MeshRenderer;

/// On the root of a road tile, beside its WaypointTile. The tile's colliders are direct children on the road layer.
class RoadTile : public Component {
public:
    /// The child whose children are the poses at which the player's car can respawn.
    static constexpr const char* kRespawnHolderName = "WaypointsHolder";

    /// Children of the tile, whose own children each carry a waypoint. Only the bicycles' may be empty.
    Ref<GameObject> carWaypointsHolder;
    Ref<GameObject> bikeWaypointsHolder;
    Ref<GameObject> peopleWaypointHolder;
    /// The road mesh that draws this tile's surface: one of its children, or, as road squares are merged over
    /// several tiles, one that hangs under a neighbouring tile.
    Ref<MeshRenderer> roadSurface;
};

} // namespace fc
