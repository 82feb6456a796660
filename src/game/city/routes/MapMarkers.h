#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/career/SocialStatus.h"

// What the minimap and the map show. `position2D` is in pin units (see PathManager).
namespace fc {

class GameObject;
class Waypoint;

/// What the route leads to; Utility is a station picked on the map.
FC_ENUM(PathTargets, None, Client, Destination, Utility);

/// A station.
struct MapObject {
    Vec2 position2D;
    Vec3 position3D;
    Ref<Waypoint> waypoint;
};

/// A client who has called for a ride.
struct Client {
    Vec2 position2D;
    Vec3 position3D;
    /// The centre of the client's tile.
    Ref<Waypoint> waypoint;
    SocialStatus socialStatus = SocialStatus::Regular;
};

/// The marker of another player.
struct MultiplayerPlayer {
    Vec2 position2D;
    /// Yaw in degrees.
    float localRotation = 0;
    Color color;
};

/// Another player's car, from which a marker is made.
struct OtherPlayer {
    Color color;
    Ref<GameObject> player;
};

} // namespace fc
