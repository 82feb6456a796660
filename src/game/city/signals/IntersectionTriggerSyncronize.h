#pragma once

#include "engine/scene/Component.h"
#include "game/city/signals/IntersectionColors.h"

namespace fc {

class Intersection;

/// On the trigger some way before a stop line, which spares the player most of the waiting.
class IntersectionTriggerSyncronize : public Component {
public:
    /// The player's car has arrived: by chance, and more often with a client on board, its green is brought forward.
    void SetSemaphor(bool inMission);

    Ref<Intersection> intersection;
    IntersectionColors trafficLightColor = IntersectionColors::Red;
};

} // namespace fc
