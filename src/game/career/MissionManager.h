#pragma once

#include "engine/core/Event.h"
#include "game/career/PenaltyReason.h"
#include "game/career/ReasonToChange.h"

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

    /// The people tell the ride that the client has sat down, or has walked clear of the car.
    static void TriggerMissionChangedEvent(ReasonToChange reason) { OnMissionChanged().Raise(reason); }
    static Event<ReasonToChange>& OnMissionChanged() {
        static Event<ReasonToChange> onMissionChanged;
        return onMissionChanged;
    }

    /// A client who was on his way to the car, or waiting for it, is gone.
    static void TriggerManKilledEvent(bool wasGoingToCab) { OnManKilled().Raise(wasGoingToCab); }
    static Event<bool>& OnManKilled() {
        static Event<bool> onManKilled;
        return onManKilled;
    }
};

} // namespace fc
