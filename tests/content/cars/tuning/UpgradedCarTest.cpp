// What the garage's performance upgrades do on the road.

#include "ProvingGround.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"

namespace fc {
namespace {

using UpgradedCarTest = ProvingGround;

// One measured run: seconds from rest to 100 km/h, then the speed after 30 more seconds of full
// throttle.
struct Sprint {
    float toHundred = 0;
    float topKmh = 0;
};

TEST_F(UpgradedCarTest, EveryUpgradeAtItsTopLevelMakesTheCarQuicker) {
    CarUpgradesManager::Initialize();
    // Build reads this flag, so it has to be set before the first measurement.
    withUpgrades = true;
    for (const CarName model : {CarName::CrownVicTaxi, CarName::TeslaModel3}) {
        SCOPED_TRACE(EnumName(model));
        const bool electric = CarDefaults::GetCarCaracteristics(model).isElectric;
        // Builds a new car for every run, since levels bought in the meantime reach a car only
        // while it is being built.
        const auto measure = [&] {
            Build(model);
            Sprint sprint{.toHundred = AccelerateTo(100)};
            // AccelerateTo has released the throttle on reaching 100, so it must be pressed again.
            input.accelerationPercent = 1;
            DriveFor(30);
            sprint.topKmh = Kmh();
            return sprint;
        };
        // Has to come before the purchases below, which are kept by the upgrades manager and not
        // by the car.
        const Sprint stock = measure();
        for (const CarUpgradesTypes type : electric ? kElectricTypes : kFuelTypes)
            for (int level = 0; level < kMaxUpgradeTier; ++level)
                CarUpgradesManager::BuyUpgrade(model, electric, type);
        const Sprint tuned = measure();
        RecordProperty(EnumName(model) + "_stock", fmt::format("{:.2f} s, {:.0f} km/h", stock.toHundred, stock.topKmh));
        RecordProperty(EnumName(model) + "_tuned", fmt::format("{:.2f} s, {:.0f} km/h", tuned.toHundred, tuned.topKmh));
        std::printf("%s: 0-100 km/h %.2f s -> %.2f s; after 30 s more %.0f -> %.0f km/h\n", EnumName(model).c_str(),
                    stock.toHundred, tuned.toHundred, stock.topKmh, tuned.topKmh);
        EXPECT_LT(tuned.toHundred, stock.toHundred * 0.95f) << "at least five per cent quicker to 100";
        EXPECT_GT(tuned.topKmh, stock.topKmh);
    }
}

} // namespace
} // namespace fc
