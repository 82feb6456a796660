/*
 * Multiplies what is missing, damaged or dirty by the price of the whole, drops the fraction and
 * charges at least 1. With a full price of 50, a share of 0.75 gives 37.5 and costs 37.
 */
#include "game/menus/stations/StationPrices.h"

#include "game/career/consumables/CleannesManager.h"
#include "game/career/consumables/DamageManager.h"
#include "game/career/consumables/FuelManager.h"

#include <algorithm>

namespace fc {
namespace {

int AtLeastOne(int price) {
    return std::max(price, 1);
}

} // namespace

RefillPrice PriceOfRefill(float fuel) {
    const float missing = 1 - fuel;
    // Only a tank at exactly 0 pays road prices; at 0.25 the missing 0.75 is charged at the
    // pump's.
    if (fuel == 0)
        return {AtLeastOne(static_cast<int>(missing * FuelManager::roadFuelPrice)),
                AtLeastOne(static_cast<int>(missing * FuelManager::roadFuelCoinsPrice))};
    return {AtLeastOne(static_cast<int>(missing * FuelManager::gasStationFuelPrice)),
            AtLeastOne(static_cast<int>(missing * FuelManager::gasStationFuelCoinsPrice))};
}

int PriceOfRepair(float damage) {
    return AtLeastOne(static_cast<int>(damage * DamageManager::damagePrice));
}

int PriceOfWash(float dirt) {
    return AtLeastOne(static_cast<int>(dirt * CleannesManager::cleaningPrice));
}

} // namespace fc
