/*
 * Builds the fleet's settings from the car and category enums plus two data tables, and registers
 * the builder under the configurator's own resource path. Fuel shares are chosen here by whether
 * the car is electric; category rates and upgrade costs come from the tables.
 */
#include "content/company/FleetConfig.h"

#include "engine/core/DataTable.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/company/CompanyConfigurator.h"

#include <fmt/core.h>

namespace fc::content {
namespace {

/// Shares of a shift's revenue spent on fuel, and on charge for an electric car.
constexpr float kFuelShare = 0.1f;
constexpr float kChargeShare = 0.04f;

CompanyConfigurator BuildFleetConfig() {
    CompanyConfigurator config;
    for (const CarName car : EnumValues<CarName>()) {
        const bool electric = CarDefaults::GetCarCaracteristics(car).isElectric;
        config.CarCompanyManagementConfigs.push_back({.Name = fmt::format("{} - {}", ToInt(car), EnumName(car)),
                                                      .carName = car,
                                                      .FuelCostPercentage = electric ? kChargeShare : kFuelShare});
    }
    // Indexed by the category's number, whatever the order of the table.
    for (const CarCategory category : EnumValues<CarCategory>())
        config.CarCategoriesConfigs.push_back({.Name = EnumName(category), .Category = category});
    // The lookup needs category values that run from 0 without gaps. A repeated category
    // overwrites its earlier row, and one without a row keeps its default rates.
    for (const DataRow& row : LoadDataTable("company/categories.csv")) {
        CarCategoriesConfig& rates = config.CarCategoriesConfigs.at(ToInt(row.Enum<CarCategory>("category")));
        rates.Salary = row.Int("salary");
        rates.RevenueMultiplier = row.Float("revenue");
    }
    // The order of the rows is the order of the upgrade costs.
    for (const DataRow& row : LoadDataTable("company/size_upgrades.csv"))
        config.UpgradeCosts.push_back(row.Int("coins"));
    return config;
}

} // namespace

void RegisterFleetConfig() {
    Resources::Register<CompanyConfigurator>(std::string(CompanyConfigurator::kResourcePath), BuildFleetConfig);
}

} // namespace fc::content
