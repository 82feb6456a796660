/*
 * Keeps the upgrade levels bought for each car, saves them, prices the next level and turns levels
 * into gains. The levels, the configuration and the totals of each model sit in one global state,
 * which Initialize must fill before the other methods are used. A gain is a share of the model's
 * totals: an upgrade counts by its weight among those that suit the car's energy, and by the part
 * of its levels bought. GainsAt rounds the result up to whole figures, while ApplyUpgrades puts it
 * unrounded into a built car.
 */
#include "game/catalogue/CarUpgradesManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarPrices.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"

namespace fc {
namespace {

constexpr char kFileName[] = "CarsUpgrades";
constexpr int kNoPrice = -1;

struct UpgradesState {
    CarsUpgrades carsUpgrades;
    CarUpgradesConfiguration configuration;
    std::map<CarName, CarUpgradeParameters> mappedUpgradeParameters;
};

UpgradesState& State() {
    return Global<UpgradesState>();
}

float SumOfWeights(bool isElectric) {
    float sum = 0;
    for (const Upgrade& upgrade : State().configuration.Upgrades)
        if (upgrade.Suits(isElectric))
            sum += upgrade.Weight;
    return sum;
}

// Turns a weight into its part of the whole. With no suitable upgrade the sum is 0, and the answer
// is then 0 instead of a division by zero.
float OverSumOfWeights(float weight, bool isElectric) {
    const float sum = SumOfWeights(isElectric);
    return sum > 0 ? weight / sum : 0;
}

float WeightOf(CarUpgradesTypes type) {
    const Upgrade* upgrade = CarUpgradesManager::GetUpgradeDetails(type);
    return upgrade ? upgrade->Weight : 0;
}

/// How much of the model's total gains the car has: 0 with no level bought, 1 with all of them.
float UpgradeShare(CarName carName, bool isElectric) {
    // With suitable weights 2, 3 and 5, and only the last bought to its top level, the share is 5
    // / 10 = 0.5.
    const PerformanceUpgrades& levels = State().carsUpgrades.GetUpgrades(carName, isElectric);
    float bought = 0;
    for (const Upgrade& upgrade : State().configuration.Upgrades)
        if (upgrade.Suits(isElectric))
            bought += upgrade.Weight * static_cast<float>(levels.LevelOf(upgrade.Type)) / kMaxUpgradeTier;
    return OverSumOfWeights(bought, isElectric);
}

PowerAndTorque GainsAt(float share, CarName carName) {
    // A share such as 3/20 is a hair above itself in floats, and a whole figure must not round up by one for it: the
    // garage would then show more than the levels' own gains add up to.
    constexpr float kFloatNoise = 1e-3f;
    const CarUpgradeParameters totals = CarUpgradesManager::GetUpgradeParameters(carName);
    // A total of 15 at a share of 0.5 is 7.5 and shows as 8. A share of 0 stays 0, as -0.001 also
    // rounds up to 0.
    return {CeilToInt(share * static_cast<float>(totals.TotalHorsepowerGained) - kFloatNoise),
            CeilToInt(share * static_cast<float>(totals.TotalTorqueGained) - kFloatNoise)};
}

} // namespace

void CarUpgradesManager::Initialize() {
    // Starts from an empty state, so a repeated call keeps nothing from the one before.
    UpgradesState& state = State() = {};
    LoadRecord(kFileName, state.carsUpgrades);
    state.carsUpgrades.Repair();

    const auto configuration = Resources::Load<CarUpgradesConfiguration>("CarUpgradesConfiguration");
    if (!configuration)
        return;
    state.configuration = *configuration;
    // AudiA8 is read from "Upgrades/AudiA8Upgrade"; a model without such a resource gets no entry.
    for (CarName car : EnumValues<CarName>())
        if (const auto parameters = Resources::Load<CarUpgradeParameters>("Upgrades/" + EnumName(car) + "Upgrade"))
            state.mappedUpgradeParameters[car] = *parameters;
}

const CarsUpgrades& CarUpgradesManager::GetCarsUpgrades() {
    return State().carsUpgrades;
}

void CarUpgradesManager::SetCarsUpgrades(CarsUpgrades restored) {
    State().carsUpgrades = std::move(restored);
    // Repaired before the save, so that the stored record matches the levels in memory.
    State().carsUpgrades.Repair();
    SaveUpgrades();
}

// A failure is only logged and the caller is not told. The levels stay in memory, and the next
// save writes the whole record again.
void CarUpgradesManager::SaveUpgrades() {
    if (const SaveResult result = SaveRecord(kFileName, State().carsUpgrades); !result)
        Log::Error("{}", result.message);
}

PerformanceUpgrades CarUpgradesManager::GetUpgrades(CarName carName, bool isElectric) {
    const PerformanceUpgrades& levels = State().carsUpgrades.GetUpgrades(carName, isElectric);
    // The flag is cleared as it is read, so one change leads to one save.
    if (std::exchange(State().carsUpgrades.Dirty, false))
        SaveUpgrades();
    return levels;
}

// The pointer leads into the shared configuration and must not be kept across Initialize, which
// replaces that list.
const Upgrade* CarUpgradesManager::GetUpgradeDetails(CarUpgradesTypes upgradeType) {
    const std::vector<Upgrade>& upgrades = State().configuration.Upgrades;
    const auto upgrade = std::ranges::find(upgrades, upgradeType, &Upgrade::Type);
    return upgrade != upgrades.end() ? &*upgrade : nullptr;
}

CarUpgradeParameters CarUpgradesManager::GetUpgradeParameters(CarName carName) {
    // For a model without an entry, operator[] inserts a default one, so this read can change the
    // map.
    return State().mappedUpgradeParameters[carName];
}

// 0 means that the top level is reached and -1 that there is no price, so a caller must rule out
// both before taking money.
int CarUpgradesManager::GetUpgradePrice(CarName carName, CarUpgradesTypes upgradeType, bool isElectric) {
    const int level = State().carsUpgrades.GetUpgrades(carName, isElectric).LevelOf(upgradeType);
    if (level == kMaxUpgradeTier)
        return 0;
    const Upgrade* upgrade = GetUpgradeDetails(upgradeType);
    if (!upgrade)
        return kNoPrice;
    if (level >= std::ssize(upgrade->Tiers)) {
        Log::Error("The level was higher than the number of upgrade tiers for Upgrade");
        return kNoPrice;
    }
    // level counts the levels already bought, which makes it the index of the next tier. For a car
    // at 3500, a CostPercentage of 0.125 gives 437.5, rounded up to 438.
    return CeilToInt(upgrade->Tiers[level].CostPercentage * static_cast<float>(CarPrices::GetCarPrice(carName)));
}

// Raises the level by one without checking or taking a price. A type with no entry for this car
// changes nothing and saves nothing.
void CarUpgradesManager::BuyUpgrade(CarName carName, bool isElectric, CarUpgradesTypes upgradeType) {
    std::vector<UpgradeLevel>& levels = State().carsUpgrades.GetUpgrades(carName, isElectric).UpgradesLevels;
    const auto entry = std::ranges::find(levels, upgradeType, &UpgradeLevel::Type);
    if (entry == levels.end())
        return;

    const Upgrade* upgrade = GetUpgradeDetails(upgradeType);
    if (!upgrade)
        Log::Error("There was no configuration for {}", EnumName(upgradeType));
    else if (entry->Level < std::ssize(upgrade->Tiers))
        ++entry->Level;
    SaveUpgrades();
}

PowerAndTorque CarUpgradesManager::GetGainedHPAndTorque(CarName carName, bool isElectric) {
    return GainsAt(UpgradeShare(carName, isElectric), carName);
}

PowerAndTorque CarUpgradesManager::GetHPAndTorquePerLevel(CarName carName, bool isElectric, CarUpgradesTypes type) {
    return GainsAt(OverSumOfWeights(WeightOf(type) / kMaxUpgradeTier, isElectric), carName);
}

// Covers one upgrade from level 0 up to the given level, whatever the car has bought.
PowerAndTorque CarUpgradesManager::GetPowerAndTorqueForUpgrade(CarName carName, bool isElectric, CarUpgradesTypes type,
                                                               int level) {
    return GainsAt(OverSumOfWeights(static_cast<float>(level) / kMaxUpgradeTier * WeightOf(type), isElectric), carName);
}

// Call it once for each built car: a second call would add the gains to the engine and take the
// weight off the body again.
void CarUpgradesManager::ApplyUpgrades(Car& car, CarName carName) {
    // A copy, so that the model's own figures take the gains once however often it is built.
    auto engine = std::make_shared<CarEngineParameters>(*car.engine);
    const float share = UpgradeShare(carName, engine->isElectric);
    const CarUpgradeParameters totals = GetUpgradeParameters(carName);
    engine->maxPower += share * static_cast<float>(totals.TotalHorsepowerGained);
    engine->maxTorque += share * static_cast<float>(totals.TotalTorqueGained);
    // The percentage is used as a fraction: a share of 0.5 and a reduction of 0.2 leave 0.9 of the
    // consumption.
    engine->fuelConsumptionAtConstantSpeed *= 1 - share * totals.FuelConsumptionReductionPercentage;
    const float lighter = share * static_cast<float>(totals.TotalWeightReduction);
    engine->massToShow -= lighter;
    car.engine = std::move(engine);
    // The physical body loses the same weight as the displayed mass, so handling and garage figure
    // change together.
    Rigidbody& body = car.Owner().Require<Rigidbody>();
    body.SetMass(body.Mass() - lighter);
}

} // namespace fc
