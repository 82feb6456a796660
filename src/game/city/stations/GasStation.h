#pragma once

#include "engine/core/Event.h"
#include "game/city/stations/ServiceStation.h"

namespace fc {

class GasStation : public ServiceStation {
public:
    /// The car stands at a pump, or has run dry somewhere.
    static inline Event<> onFuelNeeded;
    static void TriggerFuelNeededEvent() { onFuelNeeded.Raise(); }

protected:
    void OnCarInBay(float speed) override;
    void OfferService(Rigidbody&) override { TriggerFuelNeededEvent(); }
};

} // namespace fc
