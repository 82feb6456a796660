#pragma once

#include "game/catalogue/upgrades/CarUpgradesConfiguration.h"
#include "game/catalogue/upgrades/CarsUpgrades.h"

namespace fc {

class Car;

/// Horsepower and newton-metres, each rounded up.
struct PowerAndTorque {
    int power = 0;
    int torque = 0;

    bool operator==(const PowerAndTorque&) const = default;
};

/// The performance upgrades of every car: their levels, their prices and what they add. It charges nothing.
/// `isElectric` is the catalogue's flag of the car.
class CarUpgradesManager {
public:
    /// Loads the levels and the upgrade assets.
    static void Initialize();
    static const CarsUpgrades& GetCarsUpgrades();
    /// Puts a restored copy in place of the record, and saves.
    static void SetCarsUpgrades(CarsUpgrades restored);
    static void SaveUpgrades();

    static PerformanceUpgrades GetUpgrades(CarName carName, bool isElectric);
    /// Null for a type that is not configured.
    static const Upgrade* GetUpgradeDetails(CarUpgradesTypes upgradeType);
    static CarUpgradeParameters GetUpgradeParameters(CarName carName);

    /// The next level's price in money: 0 at the highest level, and -1 if there is no tier for it.
    static int GetUpgradePrice(CarName carName, CarUpgradesTypes upgradeType, bool isElectric);
    /// Raises the level by one, if there is a tier for it.
    static void BuyUpgrade(CarName carName, bool isElectric, CarUpgradesTypes upgradeType);

    /// What all the levels bought add.
    static PowerAndTorque GetGainedHPAndTorque(CarName carName, bool isElectric);
    static PowerAndTorque GetHPAndTorquePerLevel(CarName carName, bool isElectric, CarUpgradesTypes type);
    /// What the type adds when it stands at that level.
    static PowerAndTorque GetPowerAndTorqueForUpgrade(CarName carName, bool isElectric, CarUpgradesTypes type,
                                                      int level);

    /// Gives a car that is being assembled an engine of its own with the levels applied, and lightens its body.
    static void ApplyUpgrades(Car& car, CarName carName);
};

} // namespace fc
