/*
 * Keeps a list of upgrade levels for each car, adding a car's entry when it is first asked for.
 * New entries and repaired ones are built by the same helper, so both hold the full set for their
 * kind of car in the set's order.
 */
#include "game/catalogue/upgrades/CarsUpgrades.h"

#include "game/catalogue/CarDefaults.h"

namespace fc {
namespace {

/// The levels of a whole set, taken from `known` where it has a sound one.
PerformanceUpgrades WholeSet(bool isElectric, const PerformanceUpgrades& known = {}) {
    PerformanceUpgrades whole;
    for (CarUpgradesTypes type : isElectric ? kElectricTypes : kFuelTypes) {
        const int level = known.LevelOf(type);
        // An unsound level starts again at 0 and is not clamped: 5 becomes 0, not 3. Types outside
        // the set are dropped because the loop never asks for them.
        whole.UpgradesLevels.push_back({type, level >= 0 && level <= kMaxUpgradeTier ? level : 0});
    }
    return whole;
}

} // namespace

int PerformanceUpgrades::LevelOf(CarUpgradesTypes type) const {
    const auto entry = std::ranges::find(UpgradesLevels, type, &UpgradeLevel::Type);
    return entry != UpgradesLevels.end() ? entry->Level : 0;
}

PerformanceUpgrades& CarsUpgrades::GetUpgrades(CarName carName, bool isElectric) {
    // `isElectric` matters only for a new entry; an existing one is returned as it stands.
    if (const auto entry = std::ranges::find(Upgrades, carName, &CarUpgrade::CarName); entry != Upgrades.end())
        return entry->Upgrades;
    Dirty = true;
    return Upgrades.emplace_back(CarUpgrade{carName, WholeSet(isElectric)}).Upgrades;
}

void CarsUpgrades::Repair() {
    // Unknown models go first, since the loop below looks up the catalogue row of each entry left.
    std::erase_if(Upgrades, [](const CarUpgrade& entry) { return !EnumFromInt<CarName>(ToInt(entry.CarName)); });
    for (CarUpgrade& entry : Upgrades)
        entry.Upgrades = WholeSet(CarDefaults::GetCarCaracteristics(entry.CarName).isElectric, entry.Upgrades);
}

} // namespace fc
