/*
 * Buys tuning levels and checks their prices, the power they add and how they are saved. A
 * configuration gives each upgrade type a weight and its price tiers, a second resource gives each
 * car its totals, and a level is worth its part of the weight's share in those totals. Two tests
 * register small tables of their own in place of the shipped ones; Manager::Initialize must run
 * after that, because StartGame has already set the manager up.
 */
#include "engine/scene/Resources.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "support/GameTest.h"

#include <filesystem>

namespace fc {
namespace {

using enum CarUpgradesTypes;
using Manager = CarUpgradesManager;
using CarUpgradesTest = GameTest;

constexpr CarName kTaxi = CarName::CrownVicTaxi;

TEST_F(CarUpgradesTest, EveryModelCanBeTunedToItsTotalsAtRisingPrices) {
    StartGame();
    for (const CarCharacteristics& car : CarDefaults::CharacteristicsEnumerable()) {
        SCOPED_TRACE(EnumName(car.carName));
        EXPECT_EQ(Manager::GetGainedHPAndTorque(car.carName, car.isElectric), PowerAndTorque{});
        EXPECT_GT(Manager::GetHPAndTorquePerLevel(car.carName, car.isElectric, ECU).power, 0);
    }
    for (const auto& [car, electric] : {std::pair{kTaxi, false}, {CarName::TeslaRoadster, true}}) {
        for (const CarUpgradesTypes type : electric ? kElectricTypes : kFuelTypes) {
            for (int level = 0, lastPrice = 0; level < kMaxUpgradeTier; ++level) {
                const int price = Manager::GetUpgradePrice(car, type, electric);
                // std::exchange hands over the previous price while storing the new one, so each
                // level must cost more than the last. As lastPrice starts at 0, the first must
                // cost something.
                EXPECT_GT(price, std::exchange(lastPrice, price));
                Manager::BuyUpgrade(car, electric, type);
            }
            // One purchase beyond the top level. It must change nothing: the price stays 0, and
            // the totals compared after the restart would otherwise come out too high.
            Manager::BuyUpgrade(car, electric, type);
            EXPECT_EQ(Manager::GetUpgradePrice(car, type, electric), 0);
        }
        RestartGame();
        const CarUpgradeParameters totals = Manager::GetUpgradeParameters(car);
        EXPECT_EQ(Manager::GetGainedHPAndTorque(car, electric),
                  (PowerAndTorque{totals.TotalHorsepowerGained, totals.TotalTorqueGained}));
    }
}

TEST_F(CarUpgradesTest, ALevelCountsByItsWeightAndIsPricedByItsTier) {
    StartGame();
    Resources::Register<CarUpgradesConfiguration>("CarUpgradesConfiguration", [] {
        // For a fuel car the weights add up to 1 + 1 + 2 = 4, since DualMotor is for electric
        // cars. Turbo's share is 2/4, or 50 of the 100 horsepower and 100 of the 200 torque.
        return CarUpgradesConfiguration{{{ECU, 1},
                                         {Supercharger, 1},
                                         {Turbo, 2, {{"", 0.1001f}}, UpgradeCompatibility::Fuel},
                                         {DualMotor, 50, {}, UpgradeCompatibility::Electric}}};
    });
    Resources::Register<CarUpgradeParameters>("Upgrades/CrownVicTaxiUpgrade", [] {
        return CarUpgradeParameters{100, 200};
    });
    Manager::Initialize();

    EXPECT_EQ(Manager::GetUpgradePrice(kTaxi, Turbo, false), 451);
    // The price -1 means that the level cannot be bought, here because the configuration has no
    // Downpipe.
    EXPECT_EQ(Manager::GetUpgradePrice(kTaxi, Downpipe, false), -1);
    for (const CarUpgradesTypes type : {Turbo, Turbo, Downpipe, DualMotor})
        Manager::BuyUpgrade(kTaxi, false, type);
    // One purchase of the four counts. Turbo has a single price tier, so its second level is
    // refused, as are Downpipe and DualMotor. One level of three is 50/3 = 16.7 and 100/3 = 33.3,
    // rounded up to 17 and 34.
    EXPECT_EQ(Manager::GetGainedHPAndTorque(kTaxi, false), (PowerAndTorque{17, 34}));
    EXPECT_EQ(Manager::GetPowerAndTorqueForUpgrade(kTaxi, false, Turbo, 3), (PowerAndTorque{50, 100}));
    EXPECT_EQ(Manager::GetUpgradePrice(kTaxi, Turbo, false), -1);
}

TEST_F(CarUpgradesTest, AWholeGainIsNotRoundedUpByFloatNoise) {
    StartGame();
    // A share of 3/20, which floats hold a hair above itself.
    Resources::Register<CarUpgradesConfiguration>("CarUpgradesConfiguration", [] {
        return CarUpgradesConfiguration{{{ECU, 3, {{"", 0.01f}, {"", 0.01f}, {"", 0.01f}}}, {Supercharger, 17}}};
    });
    Resources::Register<CarUpgradeParameters>("Upgrades/CrownVicTaxiUpgrade", [] {
        return CarUpgradeParameters{100, 200};
    });
    Manager::Initialize();
    for (int level = 0; level < kMaxUpgradeTier; ++level)
        Manager::BuyUpgrade(kTaxi, false, ECU);
    // The share is 3/(3 + 17) = 0.15, so the gain is 15 and 30. Gains are rounded up, and a float
    // product a hair above 15 would become 16.
    EXPECT_EQ(Manager::GetGainedHPAndTorque(kTaxi, false), (PowerAndTorque{15, 30}));
    EXPECT_EQ(Manager::GetHPAndTorquePerLevel(kTaxi, false, ECU), (PowerAndTorque{5, 10}));
}

TEST_F(CarUpgradesTest, ImpossibleLevelsAreDroppedAndTheRestIsKept) {
    // Written before StartGame, so the first load reads it. Model 500 is dropped, ECU falls from
    // the impossible 9 to 0, Turbo keeps its 2, type 7 does not appear, and the types not named
    // are filled in at 0.
    ASSERT_TRUE(SaveJson("CarsUpgrades", ParseJson(R"({"Upgrades":[{"CarName":500},
        {"CarName":16,"Upgrades":{"UpgradesLevels":[{"Type":0,"Level":9},{"Type":2,"Level":2},{"Type":7,"Level":3}]}}]})")));
    StartGame();
    EXPECT_EQ(Manager::GetCarsUpgrades().Upgrades.size(), 1u);
    const std::vector<UpgradeLevel> expected{{ECU, 0},        {Supercharger, 0}, {Turbo, 2},
                                             {RaceIntake, 0}, {Downpipe, 0},     {SparkPlugs, 0}};
    EXPECT_EQ(Manager::GetUpgrades(kTaxi, false).UpgradesLevels, expected);

    // A directory with something in it takes the name CarsUpgrades.new, so no file can be written
    // there and the save fails. The capture starts before the purchase and must see exactly one
    // report.
    std::filesystem::create_directories(Paths::Persistent("CarsUpgrades.new/inside"));
    const LogCapture log;
    Manager::BuyUpgrade(kTaxi, false, ECU);
    EXPECT_EQ(log.Count("Cannot save"), 1) << "a failed save is reported";
}

} // namespace
} // namespace fc
