#pragma once

#include "engine/core/Event.h"
#include "game/city/stations/ServiceStation.h"

namespace fc {

class ParticleSystem;

/// Holds the car from its offer until the offer is declined or the foam has gone.
class CarWash : public ServiceStation {
public:
    /// A car has stopped in the bay: the offer.
    static inline Event<> onCarWashed;
    /// The answer: whether to wash.
    static inline Event<bool> onStartWashing;
    static void TriggerCarWashNeededEvent() { onCarWashed.Raise(); }
    static void TriggerStartWashingEvent(bool washNow) { onStartWashing.Raise(washNow); }

    void Start() override;

    /// Optional. Always playing; its particle maximum is that of the thickest foam.
    Ref<ParticleSystem> washParticles;

protected:
    void OfferService(Rigidbody& car) override;

private:
    void StartWash(bool washNow);
    Routine Wash();
    /// 0..1.
    void SetFoam(float thickness);
    void ReleaseCar();

    Ref<Rigidbody> heldCar;
    int initialParticles = 0;
};

} // namespace fc
