/*
 * Makes a player's purchases and checks what the saved record "Cars" holds afterwards. CarDealer
 * is reached through static calls, so the tests share no object of their own: they change the
 * record through one call, read it back through others, and restart the game where the answer has
 * to come from disk. Some tests put bad or torn content in the file first and check what the load
 * makes of it.
 */
#include "game/catalogue/CarDealer.h"

#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/state/GameStatusTracker.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

using enum CarName;
using testing::ElementsAre;

class CarDealerTest : public GameTest {
protected:
    // The game is already running when a test body begins, so a test that writes the file itself
    // has to restart before its content is read.
    void SetUp() override { StartGame(); }
};

TEST_F(CarDealerTest, ANewPlayerOwnsTheTaxi) {
    Json file;
    ASSERT_TRUE(LoadJson("Cars", file));
    // The text is compared whole, so the order of the keys and the form of the numbers count too,
    // such as 1.0 and not 1. Colours are stored in thousandths: g 520 is 0.52. A limousine is
    // selected although ownedCars holds just the taxi.
    EXPECT_EQ(JsonText(file),
              R"({"selectedCar":16,"selectedLimousine":73,"ownedCars":[{"name":16,"selectedWheel":6,)"
              R"("damage":0.0,"fuel":1.0,"clean":0.0,"upgradeVisual":{"ownedWheels":[6],"text":"FARE 01",)"
              R"("bodyColor":[{"r":1000,"g":520,"b":0,"a":1000}],"taxiColor":[],)"
              R"("wheelColor":{"r":481,"g":481,"b":481,"a":1000},"caliperColor":{"r":518,"g":26,"b":35,"a":1000},)"
              R"("textColor":{"r":0,"g":0,"b":0,"a":1000}}}]})");
}

TEST_F(CarDealerTest, PurchasesSurviveARestart) {
    CarDealer::BuyCar(ChevroletBelAir);
    CarDealer::BuyCar(MercedesG63_Limousine);
    CarDealer::BuyWheel(ChevroletBelAir, WheelName::Van);
    // The second purchase of the same wheel must add nothing: Van is expected once, after the
    // wheel the car came with.
    CarDealer::BuyWheel(ChevroletBelAir, WheelName::Van);
    CarDealer::BuyColor(ChevroletBelAir, ColorChangingParts::Rims, 0, {0.9999f, 0.5f, 0.25f}, GameMode::Uber);
    CarDealer::BuyPlateNumber(ChevroletBelAir, kWhite, "CAB 1");
    CarDealer::SaveCarConsumables(ChevroletBelAir, 0.25f, 0.5f, 0.75f);
    const PlayerCars before = CarDealer::GetSavedCars();
    RestartGame();

    EXPECT_EQ(CarDealer::GetSavedCars(), before);
    EXPECT_THAT(CarDealer::GetMyCar()->upgradeVisual.ownedWheels, ElementsAre(WheelName::UltimaGTR, WheelName::Van));
    // Red was bought as 0.9999, which is 999.9 thousandths and is stored as 999: the fraction is
    // cut off, not rounded up to 1000.
    EXPECT_EQ(CarDealer::GetMyCar()->upgradeVisual.wheelColor, CustomColor(999, 500, 250));
    EXPECT_EQ(CarDealer::GetCurrentDamage(ChevroletBelAir), 0.5f);
    // The limousine was bought last, yet the Bel Air is still active: each kind has its own
    // selection, and the game mode decides which one is asked for.
    EXPECT_EQ(CarDealer::ActiveCarName(), ChevroletBelAir);
    Status().SetGameMode(GameMode::Limousine);
    EXPECT_EQ(CarDealer::ActiveCarName(), MercedesG63_Limousine);
}

TEST_F(CarDealerTest, TaxiPaintIsAListOfItsOwnMadeOnFirstUse) {
    CarDealer::BuyCar(ChevroletBelAir);
    CarDealer::BuyCar(BugattiChiron);
    EXPECT_EQ(CarDealer::GetBodyColor(ChevroletBelAir, 1, GameMode::Taxi), CustomColor(811, 811, 811).ToColor());
    // This creates the taxi list of the car. Colour 1 is the white just bought and colour 0 is
    // filled with the taxi yellow, while the list used for Uber keeps its two factory colours.
    CarDealer::BuyColor(BugattiChiron, ColorChangingParts::Body, 1, kWhite, GameMode::Taxi);
    EXPECT_THAT(CarDealer::GetAllBodyColors(BugattiChiron, GameMode::Taxi),
                ElementsAre(CarDefaults::kTaxiYellow, CustomColor(kWhite)));
    EXPECT_THAT(CarDealer::GetAllBodyColors(BugattiChiron, GameMode::Uber),
                ElementsAre(CustomColor(2, 334, 528), CustomColor(94, 94, 94)));
}

TEST_F(CarDealerTest, ACarThatIsNotOwnedIsFactoryFreshAndStaysSo) {
    const PlayerCars before = CarDealer::GetSavedCars();
    CarDealer::SaveCarConsumables(AudiA8, 0, 1, 1);
    CarDealer::BuyWheel(AudiA8, WheelName::Van);
    // Neither call may leave a trace, not even a new record for the car. The reads below still
    // answer, with the values of a fresh one.
    EXPECT_EQ(CarDealer::GetSavedCars(), before);
    EXPECT_EQ(CarDealer::GetCurrentFuel(AudiA8), 1);
    EXPECT_EQ(CarDealer::GetCurrentDamage(AudiA8), 0);
    EXPECT_EQ(CarDealer::GetCurrentCleanness(AudiA8), 0);
    EXPECT_FALSE(CarDealer::IsWheelOwned(AudiA8, CarDealer::GetSelectedWheel(AudiA8)));
    EXPECT_EQ(CarDealer::GetBodyColor(AudiA8, 0, GameMode::Taxi), CarDefaults::GetDefaultBodyColor(AudiA8, 0));
}

TEST_F(CarDealerTest, ImpossibleValuesAreReplacedAndTheRestIsKept) {
    ASSERT_TRUE(SaveJson("Cars", ParseJson(R"({"selectedCar":1,"selectedLimousine":0,"ownedCars":[
        {"name":999}, "junk",
        {"name":1,"selectedWheel":77,"fuel":7,"damage":"some","clean":0.5,
         "upgradeVisual":{"text":"KEPT","ownedWheels":[7,99],"bodyColor":[{"r":1,"g":2,"b":3,"a":1000}],
                          "wheelColor":{"r":-5}}},
        {"name":1}]})")));
    RestartGame();

    // What survives is laid over a fresh car: clean 0.5, the text, wheel 7 (Van) beside the wheel
    // it comes with, and the first body colour. Fuel 7, the damage in words, selected wheel 77 and
    // red -5 give way to the fresh values. Wheel 99, model 999, "junk" and the second entry for
    // model 1 are dropped.
    MyCar expected = MyCar::Fresh(BugattiChiron);
    expected.clean = 0.5f;
    expected.upgradeVisual.text = "KEPT";
    expected.upgradeVisual.ownedWheels.push_back(WheelName::Van);
    expected.upgradeVisual.bodyColor[0] = {1, 2, 3};
    EXPECT_EQ(CarDealer::GetSavedCars(), (PlayerCars{.selectedCar = BugattiChiron, .ownedCars = {expected}}));
}

TEST_F(CarDealerTest, ADamagedFileLosesOnlyTheLastChange) {
    CarDealer::BuyCar(AudiA8);
    CarDealer::BuyCar(BMWE30);
    // The result of Write tests false on success. With the newest file torn, the load falls back
    // to the save before it, which has the Audi but not yet the BMW.
    ASSERT_FALSE(Disk::Real().Write(Paths::Persistent("Cars"), "torn"));
    RestartGame();
    EXPECT_TRUE(CarDealer::IsCarOwned(AudiA8));
    EXPECT_FALSE(CarDealer::IsCarOwned(BMWE30));
}

} // namespace
} // namespace fc
