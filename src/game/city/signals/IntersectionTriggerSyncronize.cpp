#include "game/city/signals/IntersectionTriggerSyncronize.h"

#include "engine/core/Random.h"
#include "game/city/signals/Intersection.h"

namespace fc {

// Yellow counts as not green. The draw gives 0 to 3: without a client one outcome in four leaves
// the signal alone, while with one that outcome becomes an instant green, making it two in four.
void IntersectionTriggerSyncronize::SetSemaphor(bool inMission) {
    if (!intersection || trafficLightColor == IntersectionColors::Green)
        return;
    switch (Random().Range(0, 4)) {
        case 0: intersection->SetSemaphoreInstant(this); break;
        case 1: intersection->SetSemaphoreInstantGreen(this); break;
        case 2: intersection->SetSemaphoreNextOne(this); break;
        default:
            if (inMission)
                intersection->SetSemaphoreInstantGreen(this);
    }
}

} // namespace fc
