#pragma once

#include "engine/core/Random.h"
#include "game/city/roads/WaypointPeople.h"

namespace fc {

/// On the level object: client points spread over the city, for rides whose search finds no other destination.
class PossibleDestinations : public Component {
public:
    /// Null when there are none.
    WaypointPeople* GetWaypoint() const {
        return possibleDestinations.empty() ? nullptr : Random().Pick(possibleDestinations).Get();
    }

    std::vector<Ref<WaypointPeople>> possibleDestinations;
};

} // namespace fc
