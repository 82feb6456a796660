#pragma once

#include "engine/core/Math.h"

namespace fc {

class WaypointPeople;
class WaypointTile;

/// Where people may appear.
namespace PeopleMethods {

/// Unseen from the camera (farther than 50 m, or behind a building), not a crossing, and nobody standing there.
bool IsWaypointFree(const WaypointPeople& spawnWaypoint, Vec3 cameraPosition);
/// The first free kerbside point ("_Up" or "_Down") ring by ring round the tile, out to 50 rings; null if none.
WaypointPeople* GetFreeWaypoint(WaypointTile* currentTile, Vec3 cameraPosition);

} // namespace PeopleMethods
} // namespace fc
