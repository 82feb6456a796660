#pragma once

#include "game/core/GameEnums.h"

namespace fc {

class Waypoint;

/// What every participant of the traffic, vehicle or pedestrian, offers to the spawner that moves it.
class GenericTrafficObjectInterface {
public:
    /// Places the participant on its way to its first waypoint.
    virtual void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) = 0;
    /// One physics step; true when the participant needs its next waypoint.
    virtual bool Move() = 0;
    /// The spawner's answer to Move; it may be null.
    virtual void ChangeWaypoint(Waypoint* newTarget) = 0;

protected:
    ~GenericTrafficObjectInterface() = default;
};

} // namespace fc
