#pragma once

#include "game/catalogue/upgrades/CarUpgradesTypes.h"

namespace fc {

FC_ENUM(UpgradeCompatibility, Fuel = 1, Electric = 2, Both = 3);

struct UpgradeTier {
    std::string Description;
    /// The price, as a fraction of the car's.
    float CostPercentage = 0;
};

struct Upgrade {
    CarUpgradesTypes Type{};
    /// Its part in a car's total gains, against the weights of the car's other upgrades.
    float Weight = 0;
    /// Tier i is the step from level i to level i + 1.
    std::vector<UpgradeTier> Tiers;
    UpgradeCompatibility Compatibility = UpgradeCompatibility::Both;

    bool Suits(bool isElectric) const {
        return Compatibility != (isElectric ? UpgradeCompatibility::Fuel : UpgradeCompatibility::Electric);
    }
};

/// The resource "CarUpgradesConfiguration".
struct CarUpgradesConfiguration {
    std::vector<Upgrade> Upgrades;
};

/// The resource "Upgrades/<CarName>Upgrade": what a model gains with every upgrade at the highest level.
struct CarUpgradeParameters {
    int TotalHorsepowerGained = 0;
    int TotalTorqueGained = 0;    ///< N m
    int TotalWeightReduction = 0; ///< kg
    /// 0.1 is ten per cent.
    float FuelConsumptionReductionPercentage = 0;
};

} // namespace fc
