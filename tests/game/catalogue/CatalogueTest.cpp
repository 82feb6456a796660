/*
 * Checks the fixed tables of cars, prices and rims against the enumerations they are keyed by, and
 * the sorted lists made from them. It needs the engine but no started game, and its expected
 * numbers have to follow each change to the tables.
 */
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarPrices.h"
#include "game/catalogue/RimPrices.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

using enum CarName;
using testing::ElementsAre;
using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, EveryModelHasOneRowAndAPrice) {
    EXPECT_EQ(CarDefaults::GetNumberOfCars(), EnumCount<CarName>());
    for (const CarName car : EnumValues<CarName>()) {
        SCOPED_TRACE(EnumName(car));
        EXPECT_EQ(CarDefaults::GetCarCaracteristics(car).carName, car);
        // The rule holds both ways: a name ending in _Limousine requires the category, and the
        // category requires such a name.
        EXPECT_EQ(CarDefaults::IsCarInCategory(CarCategory::Limousine, car), EnumName(car).ends_with("_Limousine"));
        EXPECT_GT(CarPrices::GetCarPrice(car), 0);
    }
    std::vector<int> counts;
    for (const CarCategory category : EnumValues<CarCategory>())
        counts.push_back(CarDefaults::GetNrOfCarsFromCategory(category));
    // One count for each category, in the order of the enumerators; a category may be empty. They
    // add up to 84.
    EXPECT_THAT(counts, ElementsAre(23, 25, 11, 6, 11, 3, 0, 5));
}

TEST_F(CatalogueTest, TheGarageOrderIsByCategoryThenPriceThenName) {
    const std::vector<CarName> cars = CarPrices::GetSortedCars();
    // This is the 84 of the category counts less the five limousines listed below.
    ASSERT_EQ(cars.size(), 79u);
    EXPECT_THAT(std::vector(cars.begin(), cars.begin() + 3), ElementsAre(CrownVicTaxi, MiniCooper, BMWi3));
    EXPECT_THAT(std::vector(cars.end() - 3, cars.end()), ElementsAre(BugattiChiron, KoenigseggGemera, BugattiDivo));
    EXPECT_THAT(CarPrices::GetSortedLimousines(),
                ElementsAre(CadillacCT6V_Limousine, CadillacEscalade_Limousine, ChevroletBelAir_Limousine,
                            MercedesG63_Limousine, RollsRoycePhantom_Limousine));
}

TEST_F(CatalogueTest, RimsArePricedByNameAndSortedStably) {
    const std::vector<WheelName> rims = RimPrices::GetSortedWheels();
    // Compared without regard to order: each rim must appear exactly once, with none lost in the
    // sorting.
    EXPECT_THAT(rims, testing::UnorderedElementsAreArray(EnumValues<WheelName>()));
    EXPECT_THAT(std::vector(rims.begin(), rims.begin() + 3),
                ElementsAre(WheelName::DaciaWheels, WheelName::Van, WheelName::AudiA5));
    EXPECT_EQ(RimPrices::GetWheelPrice(WheelName::QZ_BR_Abrams), 250);
}

} // namespace
} // namespace fc
