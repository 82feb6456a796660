#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarPrices.h"
#include "game/company/CompanyManager.h"
#include "support/GameTest.h"

namespace fc {
namespace {

/// What a ride pays for each map width that it brings the client nearer, before the category's multiplier.
constexpr float kFarePerMapWidth = 600;

class FleetConfigTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(FleetConfigTest, EveryCarEarnsOnAShiftButLessThanByDriving) {
    const CompanyManager& company = Game().CompanyManager();
    ASSERT_EQ(company.Configuration().CarCategoriesConfigs.size(), static_cast<std::size_t>(EnumCount<CarCategory>()));
    ASSERT_EQ(company.Configuration().CarCompanyManagementConfigs.size(),
              static_cast<std::size_t>(EnumCount<CarName>()));
    for (const CarCharacteristics& car : CarDefaults::CharacteristicsEnumerable()) {
        const int index = ToInt(car.carName);
        const int profit = company.CalculateProfit(index, 1);
        // A whole shift clears less than one ride across the map, which takes a few minutes at the wheel.
        EXPECT_GT(profit, 0) << EnumName(car.carName);
        EXPECT_LT(profit, kFarePerMapWidth * CarPrices::GetCarMultiplier(car.category)) << EnumName(car.carName);
        for (const float progress : {0.01f, 0.3f, 0.77f})
            EXPECT_GE(company.CalculateProfit(index, progress), 0) << EnumName(car.carName) << " at " << progress;
        const float fuelShare = company.Configuration().CarConfig(car.carName).FuelCostPercentage;
        EXPECT_EQ(fuelShare < 0.1f, car.isElectric) << EnumName(car.carName) << ": charge is cheaper than fuel";
    }
    // Dearer categories earn more, as their fares do.
    using enum CarCategory;
    const std::pair<CarCategory, CarCategory> ranks[] = {
        {Regular, SUV},       {SUV, Performance},    {Performance, Luxury}, {Luxury, Supercar},
        {Supercar, Hypercar}, {Exclusive, Hypercar}, {Hypercar, Limousine}};
    for (const auto& [lower, higher] : ranks)
        EXPECT_LT(company.Configuration().CategoryConfig(lower).RevenueMultiplier,
                  company.Configuration().CategoryConfig(higher).RevenueMultiplier)
            << EnumName(lower) << " and " << EnumName(higher);
    EXPECT_EQ(company.ShiftSeconds(), 15 * 60);
    EXPECT_GT(company.GetUpgradeSizePrice(), 0);
}

} // namespace
} // namespace fc
