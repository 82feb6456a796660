#pragma once

#include "engine/storage/Record.h"
#include "game/catalogue/CarName.h"
#include "game/catalogue/upgrades/CarUpgradesTypes.h"

namespace fc {

struct UpgradeLevel {
    CarUpgradesTypes Type{};
    int Level = 0;

    bool operator==(const UpgradeLevel&) const = default;
};
FC_RECORD(UpgradeLevel, Type, Level)

/// The levels of one car.
struct PerformanceUpgrades {
    /// One for each type of the car's set, in the set's order.
    std::vector<UpgradeLevel> UpgradesLevels;

    /// 0 for a type outside the set.
    int LevelOf(CarUpgradesTypes type) const;
};
FC_RECORD(PerformanceUpgrades, UpgradesLevels)

struct CarUpgrade {
    fc::CarName CarName = kNoCarName;
    PerformanceUpgrades Upgrades;
};
FC_RECORD(CarUpgrade, CarName, Upgrades)

/// The file "CarsUpgrades": the levels of every car that has been looked up.
struct CarsUpgrades {
    std::vector<CarUpgrade> Upgrades;
    /// An entry was added since the manager last wrote the file for that reason.
    bool Dirty = false;

    /// Adds an entry at level 0 if the car has none. Valid until the next call.
    PerformanceUpgrades& GetUpgrades(CarName carName, bool isElectric);
    /// For a record from outside: drops entries that name no model, and gives the others a whole set of levels.
    void Repair();
};
FC_RECORD(CarsUpgrades, Upgrades, Dirty)

} // namespace fc
