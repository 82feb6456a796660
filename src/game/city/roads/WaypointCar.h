#pragma once

#include "game/city/roads/Waypoint.h"
#include "game/city/signals/IntersectionColors.h"
#include "game/vehicle/view/BlinkingType.h"

namespace fc {

/// A point on a lane for vehicles or bicycles; its object faces the way of the traffic. Where "OneWay" is part of the
/// object's name, as inside junctions, no vehicle is spawned.
class WaypointCar : public Waypoint {
public:
    /// The first neighbour is in this lane, the others in the lanes beside it.
    bool changeLine = false;
    /// The blinker for a vehicle that heads here from a waypoint with `requireBlinking`.
    BlinkingType startBlinking = BlinkingType::None;
    bool stopBlinking = false;
    bool requireBlinking = false;
    /// A stop line, whose signal shows `currentColor`.
    bool intersection = false;
    IntersectionColors currentColor = IntersectionColors::Red;
};

} // namespace fc
