/*
 * Registers the list of upgrade types with their prices, and for each car the gains that upgrades
 * bring. The list is read straight from one table, while the gains are shares from another, picked
 * by the car's category and applied to the figures that the car shows.
 */
#include "content/cars/upgrades/Upgrades.h"

#include "engine/core/DataTable.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/upgrades/CarUpgradesConfiguration.h"

#include <fmt/core.h>

namespace fc::content {
namespace {

/// Keeps a sales-brochure torque figure from turning into an absurd gain.
constexpr int kMostCredibleTorqueNm = 1600;

CarUpgradesConfiguration BuildConfiguration() {
    CarUpgradesConfiguration configuration;
    for (const DataRow& row : LoadDataTable("cars/upgrade_types.csv")) {
        Upgrade upgrade{.Type = row.Enum<CarUpgradesTypes>("type"),
                        .Weight = row.Float("weight"),
                        .Compatibility = row.Enum<UpgradeCompatibility>("suits")};
        // Raising kMaxUpgradeTier calls for a further cost column in the table, since level 3
        // reads "cost3".
        for (int level = 1; level <= kMaxUpgradeTier; ++level)
            upgrade.Tiers.push_back({fmt::format("Stage {}", level), row.Float(fmt::format("cost{}", level))});
        configuration.Upgrades.push_back(std::move(upgrade));
    }
    return configuration;
}

// Rounds to the nearest multiple of 5: 187 at a share of 0.12 is 22.44, which gives 20. A result
// under 2.5 becomes 0.
int ShareInFives(int figure, float share) {
    return 5 * RoundToInt(static_cast<float>(figure) * share / 5);
}

CarUpgradeParameters BuildParameters(const CarCharacteristics& car) {
    constexpr char kTable[] = "cars/upgrade_gains.csv";
    const auto gains = Resources::Cached<std::vector<DataRow>>(kTable, [&] { return LoadDataTable(kTable); });
    // Rows are found by position, not by name, so they must stand in the order of the category
    // enum; at() throws if there are too few.
    const DataRow& shares = gains->at(ToInt(car.category));
    return {.TotalHorsepowerGained = ShareInFives(car.hpToShow, shares.Float("power")),
            .TotalTorqueGained = ShareInFives(std::min(car.nmToShow, kMostCredibleTorqueNm), shares.Float("torque")),
            .TotalWeightReduction = ShareInFives(car.kgToShow, shares.Float("weight")),
            .FuelConsumptionReductionPercentage = shares.Float("fuel")};
}

} // namespace

void RegisterUpgrades() {
    Resources::Register<CarUpgradesConfiguration>("CarUpgradesConfiguration", BuildConfiguration);
    // The builder holds a reference to the car, so the catalogue's entries must outlive the
    // registration.
    for (const CarCharacteristics& car : CarDefaults::CharacteristicsEnumerable())
        Resources::Register<CarUpgradeParameters>("Upgrades/" + EnumName(car.carName) + "Upgrade",
                                                  [&car] { return BuildParameters(car); });
}

} // namespace fc::content
