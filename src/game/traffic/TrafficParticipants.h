#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

namespace fc {

class GenericVehicle;
class WaypointCar;

FC_ENUM(TrafficParticipants, PeopleWalk, PeopleVIP, PeopleWithVehicle, RegularCar, BigCar, SpecialCar, Motorcycle,
        Bycicle);

/// One vehicle on the road.
struct BotInfo {
    Ref<GenericVehicle> bot;
    /// Where it is heading; null once its lane has ended.
    Ref<WaypointCar> currentWaypoint;
    TrafficParticipants type = TrafficParticipants::RegularCar;
};

} // namespace fc
