#pragma once

#include "engine/core/Event.h"
#include "game/city/stations/ServiceStation.h"

namespace fc {

class CarService : public ServiceStation {
public:
    /// The car stands in a workshop, or has broken down somewhere.
    static inline Event<> onServiceNeeded;
    static void TriggerServiceNeededEvent() { onServiceNeeded.Raise(); }

protected:
    void OfferService(Rigidbody&) override { TriggerServiceNeededEvent(); }
};

} // namespace fc
