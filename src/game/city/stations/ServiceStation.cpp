/*
 * Looks for a car around the parking area at a fixed interval and offers the service once the car
 * is almost still. The offer sets insideStation, which silences further offers until a check finds
 * the bay empty. Derived stations that override Start must call this one, or the checks do not
 * begin.
 */
#include "game/city/stations/ServiceStation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr float kCheckSeconds = 1;
constexpr float kBayRadiusMetres = 1;
constexpr float kStationaryMetresPerSecond = 0.1f;

} // namespace

void ServiceStation::Start() {
    InvokeRepeating("CheckForCollisions", kCheckSeconds, kCheckSeconds, [this] { CheckForCollisions(); });
}

void ServiceStation::SwitchLights(bool on) {
    if (lightObj)
        lightObj->SetActive(on);
}

GameObject& ServiceStation::GetParkingArea() {
    // Holds until a check finds the bay empty, so the towed car must be in place before the next
    // one.
    insideStation = true;
    return *parkingArea;
}

void ServiceStation::CheckForCollisions() {
    const auto found =
        Physics::OverlapSphere(parkingArea->Position(), kBayRadiusMetres, MaskOf(GameLayers::carExteriorLayer));
    if (found.empty())
        insideStation = false;
    if (insideStation)
        return;
    if (parkingSign)
        parkingSign->SetActive(found.empty());

    Rigidbody* car = found.empty() ? nullptr : found.front()->AttachedRigidbody();
    if (!car)
        return;
    const float speed = Length(car->Velocity());
    OnCarInBay(speed);
    if (speed < kStationaryMetresPerSecond) {
        OfferService(*car);
        insideStation = true;
    }
}

} // namespace fc
