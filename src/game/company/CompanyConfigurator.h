#pragma once

#include "game/catalogue/CarCategory.h"
#include "game/catalogue/CarName.h"

#include <string>
#include <vector>

namespace fc {

/// What one model costs to run on a shift.
struct CarCompanyManagementConfig {
    /// "17 - ToyotaSupra2020": the model's number and name, for whoever reads the table.
    std::string Name;
    CarName carName{};
    /// The share of a shift's revenue that goes on fuel or charge.
    float FuelCostPercentage = 0.1f;
};

/// What the cars of one category earn and cost on a shift.
struct CarCategoriesConfig {
    std::string Name;
    CarCategory Category{};
    /// Money paid to the driver for a whole shift.
    int Salary = 0;
    /// Revenue of a whole shift, in units of `CompanyConfigurator::BaseRevenueRate`.
    float RevenueMultiplier = 1;
};

/// The fleet's tuning: the resource "CompanyConfig", made by content. Both tables are indexed by the enumeration's
/// number, one row for each value.
struct CompanyConfigurator {
    static constexpr std::string_view kResourcePath = "CompanyConfig";

    /// Minutes of wall-clock time.
    int ShiftDuration = 15;
    /// Money of a whole shift for a car whose category's multiplier is 1.
    int BaseRevenueRate = 100;
    std::vector<CarCompanyManagementConfig> CarCompanyManagementConfigs;
    std::vector<CarCategoriesConfig> CarCategoriesConfigs;
    /// Coins for each step of the fleet's size from the starting size on; the last holds beyond the table.
    std::vector<int> UpgradeCosts;

    /// The row of the model, or a default row for a number that has none.
    const CarCompanyManagementConfig& CarConfig(CarName car) const;
    const CarCategoriesConfig& CategoryConfig(CarCategory category) const;
};

} // namespace fc
