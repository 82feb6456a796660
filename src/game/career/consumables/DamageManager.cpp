/*
 * Turns the car's damage into one warning and one breakdown, and lifts the breakdown on repair.
 * UpdateDamageManager polls the car until the damaged flag is set; CarRepaired clears the flag,
 * hands the new damage to CarDealer and may tow the car. Initialize must come first, since both
 * work on the car it stores.
 */
#include "game/career/consumables/DamageManager.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "game/career/consumables/StationTowing.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/stations/CarService.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/vehicle/Car.h"

namespace fc {
namespace {

constexpr float kWarningDamage = 0.95f;

Ref<DamageManager>& Current() {
    return Global<Ref<DamageManager>>();
}

} // namespace

DamageManager* DamageManager::Instance() {
    return Current();
}

DamageManager& DamageManager::Initialize(Car& car) {
    playerCar = car;
    Current() = *this;
    return *this;
}

void DamageManager::OnDestroy() {
    if (Current() == this)
        Current() = {};
}

void DamageManager::UpdateDamageManager() {
    if (damaged)
        return;
    const float damage = GetCurrentDamage();
    // Written before the breakdown check, so the session also gets the value that broke the car.
    FirebaseSessionInformation::Current().Damage = damage;
    // The exchange runs only once the threshold is met, and it tests and sets the flag in one go:
    // 0.94 leaves it false, 0.96 warns, and later frames stay silent.
    if (damage >= kWarningDamage && !std::exchange(highDamage, true))
        InGameInterface::TriggerShowMessageEvent(TextLoaderManager::GetText(TextIds::HighDamage),
                                                 MessageInfoType::DamageWarnings);
    if (damage >= 1) {
        CarService::TriggerServiceNeededEvent();
        playerCar->BreakCar();
        // Ends the polling, so the event and BreakCar are not repeated every frame.
        damaged = true;
    }
}

float DamageManager::GetCurrentDamage() const {
    return playerCar->GetDamage();
}

void DamageManager::CarRepaired(float percent, bool resetCar) {
    // Polling resumes with the next update. If the repair leaves the damage at 1 or more, that
    // update breaks the car down again.
    damaged = false;
    playerCar->Repair(percent);
    CarDealer::SaveDamage(CarDealer::ActiveCarName(), playerCar->GetDamage());
    if (resetCar)
        ResetToClosestStation();
}

void DamageManager::ResetToClosestStation() {
    const std::vector<CarService*> found = GameObject::FindComponents<CarService>();
    // A vector of CarService pointers does not convert to a span of base pointers, so each pointer
    // is upcast into a second vector.
    const std::vector<ServiceStation*> stations(found.begin(), found.end());
    TowToClosestStation(*playerCar, stations);
}

} // namespace fc
