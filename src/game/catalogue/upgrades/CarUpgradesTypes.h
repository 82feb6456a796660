#pragma once

#include "engine/core/Enum.h"

#include <array>

namespace fc {

FC_ENUM(CarUpgradesTypes, ECU, Supercharger, Turbo, RaceIntake, Downpipe, SparkPlugs, BatteryCapacity, DualMotor,
        FasterWarmup, BatteryDensity, Powertrain);

/// The upgrades open to one kind of car, in the order in which they are stored and shown.
using UpgradeSet = std::array<CarUpgradesTypes, 6>;

inline constexpr UpgradeSet kFuelTypes{CarUpgradesTypes::ECU,      CarUpgradesTypes::Supercharger,
                                       CarUpgradesTypes::Turbo,    CarUpgradesTypes::RaceIntake,
                                       CarUpgradesTypes::Downpipe, CarUpgradesTypes::SparkPlugs};
inline constexpr UpgradeSet kElectricTypes{
    CarUpgradesTypes::ECU,          CarUpgradesTypes::BatteryCapacity, CarUpgradesTypes::DualMotor,
    CarUpgradesTypes::FasterWarmup, CarUpgradesTypes::BatteryDensity,  CarUpgradesTypes::Powertrain};

/// The highest level of an upgrade.
inline constexpr int kMaxUpgradeTier = 3;

} // namespace fc
