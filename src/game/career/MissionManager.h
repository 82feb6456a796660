#pragma once

#include "engine/core/Event.h"
#include "game/career/PenaltyReason.h"

namespace fc {

/// The ride controller. Whatever the player hits or runs reports it here; the controller decides what it costs.
class MissionManager {
public:
    /// Does nothing while nobody listens.
    static void TriggerPenaltyEvent(PenaltyReason reason) { OnPenalty().Raise(reason); }
    static Event<PenaltyReason>& OnPenalty() {
        static Event<PenaltyReason> onPenalty;
        return onPenalty;
    }
};

} // namespace fc
