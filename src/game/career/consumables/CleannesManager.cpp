/*
 * Reads and clears the dirt on the player's car and publishes the running level's instance.
 * Initialize must come before the other calls, which go through the car it stores.
 */
#include "game/career/consumables/CleannesManager.h"

#include "engine/core/Global.h"
#include "game/catalogue/CarDealer.h"
#include "game/vehicle/Car.h"

namespace fc {
namespace {

Ref<CleannesManager>& Current() {
    return Global<Ref<CleannesManager>>();
}

} // namespace

CleannesManager* CleannesManager::Instance() {
    return Current();
}

CleannesManager& CleannesManager::Initialize(Car& car) {
    playerCar = car;
    Current() = *this;
    return *this;
}

void CleannesManager::OnDestroy() {
    // Another instance may have taken the slot since, so it is emptied only while it still points
    // here.
    if (Current() == this)
        Current() = {};
}

float CleannesManager::GetCurrentCleannessPercentage() const {
    return playerCar->GetCurrentCleannessPercentage();
}

void CleannesManager::CarWashed() {
    playerCar->CarWashed();
    // Read after the wash, so the value stored is the washed one.
    CarDealer::SaveCleanness(CarDealer::ActiveCarName(), playerCar->GetCurrentCleannessPercentage());
}

} // namespace fc
