#include "game/city/stations/CarWash.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/vehicle/Car.h"

namespace fc {
namespace {

/// For the foam to rise, and as long again for it to fall.
constexpr float kFoamSeconds = 3;

} // namespace

void CarWash::Start() {
    initialParticles = washParticles ? washParticles->maxParticles : 0;
    SetFoam(0);
    ServiceStation::Start();
}

void CarWash::OfferService(Rigidbody& car) {
    heldCar = car;
    car.SetKinematic(true);
    onStartWashing.Add(this, &CarWash::StartWash);
    TriggerCarWashNeededEvent();
}

void CarWash::StartWash(bool washNow) {
    onStartWashing.Remove(this, &CarWash::StartWash);
    if (washNow)
        StartRoutine(Wash());
    else
        ReleaseCar();
}

Routine CarWash::Wash() {
    // The car comes out of the foam clean: until the foam is at its thickest it shows the dirt it came in with.
    const Ref<Car> car = heldCar ? heldCar->Owner().GetComponent<Car>() : nullptr;
    if (car)
        car->HoldDirtLook(true);
    for (float elapsed = 0; elapsed <= 2 * kFoamSeconds;) {
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
        SetFoam(Clamp01(1 - std::abs(elapsed / kFoamSeconds - 1)));
        if (car && elapsed >= kFoamSeconds)
            car->HoldDirtLook(false);
        // The game lets the car go a moment after the popup has closed; the bay keeps it until the foam has gone.
        if (heldCar)
            heldCar->SetKinematic(true);
    }
    if (car)
        car->HoldDirtLook(false);
    ReleaseCar();
}

void CarWash::SetFoam(float thickness) {
    if (washParticles)
        washParticles->maxParticles = static_cast<int>(thickness * static_cast<float>(initialParticles));
}

void CarWash::ReleaseCar() {
    if (heldCar)
        heldCar->SetKinematic(false);
}

} // namespace fc
