/*
 * Follows the tank of the player's car from the first warning to running dry, and starts over when
 * fuel is bought. UpdateFuelManager polls the car and keeps three flags, so that each message or
 * event comes once. FuelBought clears those flags, fills the car, stores the result through
 * CarDealer and may tow the car. Initialize must come before either.
 */
#include "game/career/consumables/FuelManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/career/consumables/StationTowing.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/stations/GasStation.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/vehicle/Car.h"

namespace fc {
namespace {

constexpr float kFirstWarningFuel = 0.25f;
constexpr float kSecondWarningFuel = 0.10f;

Ref<FuelManager>& Current() {
    return Global<Ref<FuelManager>>();
}

void WarnLowFuel() {
    InGameInterface::TriggerShowMessageEvent(TextLoaderManager::GetText(TextIds::LowFuel),
                                             MessageInfoType::FuelWarnings);
}

} // namespace

FuelManager* FuelManager::Instance() {
    return Current();
}

FuelManager& FuelManager::Initialize(Car& car) {
    playerCar = car;
    Current() = *this;
    return *this;
}

void FuelManager::OnDestroy() {
    // Leaves the slot alone if a later Initialize has already put another manager there.
    if (Current() == this)
        Current() = {};
}

void FuelManager::UpdateFuelManager() {
    if (outOfFuel)
        return;
    const float fuel = GetCurrentFuelPercentage();
    FirebaseSessionInformation::Current().Fuel = fuel;
    // The two thresholds are tested independently: a fall from 0.30 to 0.20 shows the message
    // once, and a fall from 0.30 to 0.08 between two updates shows it twice.
    if (fuel <= kFirstWarningFuel && !std::exchange(firstLowFuel, true))
        WarnLowFuel();
    if (fuel <= kSecondWarningFuel && !std::exchange(secondLowFuel, true))
        WarnLowFuel();
    if (fuel <= 0) {
        Log::Info("OUT OF FUEL");
        GasStation::TriggerFuelNeededEvent();
        // From here on the early return above skips the polling, so the refill is asked for once,
        // until FuelBought clears the flag.
        outOfFuel = true;
    }
}

float FuelManager::GetCurrentFuelPercentage() const {
    return playerCar->GetCurrentFuelPercentage();
}

void FuelManager::FuelBought(float percent, bool resetCar) {
    // With the warning flags cleared too, a refill that ends at 0.20 brings the first warning back
    // at the next update, while one that ends at 0.50 stays quiet.
    outOfFuel = firstLowFuel = secondLowFuel = false;
    playerCar->Refill(percent);
    // Stores what the car reports after the refill, since percent is only the share added.
    CarDealer::SaveFuel(CarDealer::ActiveCarName(), playerCar->GetCurrentFuelPercentage());
    if (resetCar)
        ResetToClosestStation();
}

void FuelManager::ResetToClosestStation() {
    const std::vector<GasStation*> found = GameObject::FindComponents<GasStation>();
    // Copied into base pointers because TowToClosestStation takes any kind of service station.
    const std::vector<ServiceStation*> stations(found.begin(), found.end());
    TowToClosestStation(*playerCar, stations);
}

} // namespace fc
