#pragma once

#include "engine/core/Ref.h"
#include "game/traffic/TrafficParticipants.h"

namespace fc {

class PoolingManager;

/// The budget of one kind of traffic participant.
struct TrafficBalance {
    Ref<PoolingManager> poolingManager;
    /// A whole number.
    float participantsNumberToReach = 0;
    int currentParticipantsNumber = 0;
    TrafficParticipants type = TrafficParticipants::RegularCar;
};

} // namespace fc
