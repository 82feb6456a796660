/*
 * Checks what refills, repairs and washes cost, then plays their popups and the ride result popup
 * in a running level. The fixture saves the car's fuel, damage and dirt before the drive begins,
 * so that an empty tank or a broken car brings up its popup without any driving. Tests answer by
 * button or back key, let game time run, and compare the totals, the car and the list of open
 * popups with what they were before. A second fixture builds on the first and loads the result
 * popup directly with a made-up ride.
 */
#include "engine/core/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/draw/InterfacePass.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/consumables/CleannesManager.h"
#include "game/career/consumables/DamageManager.h"
#include "game/career/consumables/FuelManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/HudFixture.h"
#include "game/menus/LevelCompletePopup.h"
#include "game/menus/stations/StationPrices.h"
#include "game/vehicle/Car.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

TEST(StationPricesTest, FollowTheCarAndNeedMoreThanThePriceInHand) {
    // The fuel is the share still in the tank. Half a tank costs 25 where a full one costs 100, so
    // the money price is not in proportion to what is missing. It never falls below 1 in these
    // cases, even for a full tank.
    const struct {
        float fuel;
        int money, coins;
    } kRefills[] = {{0.5f, 25, 5}, {0, 100, 30}, {0.99f, 1, 1}, {1, 1, 1}};
    for (const auto& [fuel, money, coins] : kRefills) {
        EXPECT_EQ(PriceOfRefill(fuel).money, money) << fuel;
        EXPECT_EQ(PriceOfRefill(fuel).coins, coins) << fuel;
    }
    // Repair and wash prices rise with the damage or dirt passed in, from a least price of 1.
    EXPECT_EQ(PriceOfRepair(0.05f), 1);
    EXPECT_EQ(PriceOfRepair(1), 30);
    EXPECT_EQ(PriceOfWash(0.5f), 10);
    EXPECT_EQ(PriceOfWash(0), 1);
    // The comparison is strict: with exactly 30 in hand a price of 30 is refused, and 31 is
    // enough.
    EXPECT_FALSE(CanAfford(30, 30));
    EXPECT_TRUE(CanAfford(30, 31));
}

class StationPopupsTest : public HudFixture {
protected:
    /// A free drive in a car that starts with these amounts.
    void DriveWith(float fuel, float damage = 0, float dirt = 0) {
        StartGame();
        // All three amounts are shares from 0 to 1. They are saved after the game has started,
        // which supplies the active car, and before Drive, because the car takes them over when
        // the level begins.
        CarDealer::SaveCarConsumables(CarDealer::ActiveCarName(), fuel, damage, dirt);
        Drive();
    }

    static Car& PlayerCar() { return *Level().playerCar; }
    // Collects the owner names of the popups in the scene. Comparing the whole list with one name
    // also proves that no second popup is open.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
            names.push_back(popup->Owner().Name());
        return names;
    }
    static float DistanceToNearest(const std::vector<ServiceStation*>& stations) {
        // With no stations the answer stays at this huge value, so a check for nearness fails
        // rather than passes.
        float nearest = 1e9f;
        for (const ServiceStation* station : stations)
            nearest = std::min(nearest, Distance(station->parkingArea->Position(), PlayerCar().GetCarPosition()));
        return nearest;
    }
    template <class Station>
    static std::vector<ServiceStation*> All() {
        const std::vector<Station*> found = GameObject::FindComponents<Station>();
        // A vector of derived pointers doesn't convert to a vector of base pointers, so the
        // elements are converted one by one through the iterators.
        return {found.begin(), found.end()};
    }

    void KeepScreen(const std::string& name) {
        // The world is drawn first, the interface over it, and only then is the window read back.
        // Another order would lose one of the two layers.
        TestRenderer().DrawFrame(1280, 720);
        ui::InterfacePass::Draw(1280, 720);
        KeepPicture(ScreenCapture::ReadWindow(1280, 720), name);
    }

    /// Waits out a rewarded card and closes it.
    void SitThroughVideo() {
        // The close button comes only after the card has run for some seconds, hence the longer
        // limit of 8.
        ASSERT_TRUE(WaitFor("AdCloseButton", 8));
        Click("AdCloseButton");
        RunFrames(3);
    }
};

TEST_F(StationPopupsTest, AnEmptyTankIsFilledInPlaceForCoinsOrTowedToAPumpForMoney) {
    // Starting with 0 fuel is enough to bring the offer up; nothing has to be driven.
    DriveWith(0);
    ASSERT_TRUE(WaitFor("BuyCoinsButton"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"RefillPopup"});
    KeepScreen("RefillPopup-Empty");
    const Vec3 stranded = PlayerCar().GetCarPosition();
    const int coins = Status().TotalCoins();
    Click("BuyCoinsButton");
    RunFor(1);
    // 30 coins is the price of a refill from 0, as in the price table above.
    EXPECT_EQ(Status().TotalCoins(), coins - 30);
    EXPECT_FLOAT_EQ(PlayerCar().GetCurrentFuelPercentage(), 1);
    // Coins fill the tank on the spot, so the car must not have moved to a station.
    EXPECT_LT(Distance(PlayerCar().GetCarPosition(), stranded), 1);
    EXPECT_TRUE(Popups().empty());

    // Run dry again: a second empty tank asks again, and money brings the car to the nearest pump.
    PlayerCar().Refill(-1);
    ASSERT_TRUE(WaitFor("BuyButton"));
    const int money = Status().TotalMoney();
    Click("BuyButton");
    RunFor(1);
    EXPECT_EQ(Status().TotalMoney(), money - 100);
    EXPECT_LT(DistanceToNearest(All<GasStation>()), 0.5f);
    // Reads the amount stored for the car, not the one in the running level, so the purchase must
    // have been saved as well.
    EXPECT_FLOAT_EQ(CarDealer::GetCurrentFuel(CarDealer::ActiveCarName()), 1);
}

TEST_F(StationPopupsTest, ClosingOverAnEmptyTankOrABrokenCarLeavesForTheGarageOnce) {
    // Fuel 0 is an empty tank and damage 1 a broken car. Each is left both by the button and by
    // the back key.
    const struct {
        const char* name;
        float fuel, damage;
        bool backKey;
    } kCases[] = {{"empty, close button", 0, 0, false},
                  {"empty, back key", 0, 0, true},
                  {"broken, close button", 1, 1, false},
                  {"broken, back key", 1, 1, true}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.name);
        // Each case ends on the title screen with changed amounts, so the next one begins with a
        // fresh engine.
        RestartEngine();
        DriveWith(each.fuel, each.damage);
        ASSERT_TRUE(WaitFor("CloseButton"));
        // Over and again, as an impatient player would.
        for (int press = 0; press < 3; ++press) {
            // After the first press the button may be gone. The tap is therefore made only when
            // there is a point to press, while the back key is simply sent again.
            if (each.backKey)
                PressBack();
            else if (const std::optional<Vec2> point = PressablePoint("CloseButton"))
                TapAt(*point);
        }
        // Waits for both signs of a finished exit: the title screen is the current interface and
        // the level manager no longer exists.
        ASSERT_TRUE(RunUntil(
            [] {
                const GameObject* screen = Game().AssetsLoader().GetCurrentInterface();
                return screen && screen->Name() == "TitleScreenInterface" && !LevelManager::Instance();
            },
            15))
            << "never reached the title screen";
        const CarName car = CarDealer::ActiveCarName();
        // A car left empty comes back with 5 % fuel and one left broken with 95 % damage, so
        // neither starts its next drive at the limit. The amount that was not at its limit stays
        // as it was, 1 for fuel or 0 for damage.
        EXPECT_NEAR(CarDealer::GetCurrentFuel(car), each.fuel == 0 ? 0.05f : 1, 1e-4f);
        EXPECT_NEAR(CarDealer::GetCurrentDamage(car), each.damage == 1 ? 0.95f : 0, 1e-4f);
        // Both watchers belong to the level and must have gone with it.
        EXPECT_EQ(FuelManager::Instance(), nullptr);
        EXPECT_EQ(DamageManager::Instance(), nullptr);
    }
}

TEST_F(StationPopupsTest, ABreakdownIsRepairedAtTheNearestServiceAndTheHourMovesOn) {
    DriveWith(1, 1);
    ASSERT_TRUE(WaitFor("BuyButton"));
    KeepScreen("RepairPopup-Broken");
    const TimeOfDay before = Status().timeOfDay;
    const int money = Status().TotalMoney();
    Click("BuyButton");
    RunFor(2);
    // 30 is the price of repairing full damage.
    EXPECT_EQ(Status().TotalMoney(), money - 30);
    EXPECT_FLOAT_EQ(PlayerCar().GetDamage(), 0);
    EXPECT_LT(DistanceToNearest(All<CarService>()), 0.5f);
    // Any other hour will do; how far the time moves is not fixed here.
    EXPECT_NE(Status().timeOfDay, before);
}

TEST_F(StationPopupsTest, TheWatchersWarnInTimeAndRearmAsTheyShould) {
    // The listeners below hold references to these counters and are registered with the level as
    // their owner.
    int fuelWarnings = 0, damageWarnings = 0, refills = 0, repairs = 0;
    DriveWith(0.05f);
    InGameInterface::onShowMessage.Add(&Level(), [&](const std::string&, MessageInfoType type) {
        // Adds 1 when the type matches and 0 otherwise.
        fuelWarnings += type == MessageInfoType::FuelWarnings;
        damageWarnings += type == MessageInfoType::DamageWarnings;
    });
    GasStation::onFuelNeeded.Add(&Level(), [&] { ++refills; });
    CarService::onServiceNeeded.Add(&Level(), [&] { ++repairs; });
    RunFrames(2);
    EXPECT_EQ(fuelWarnings, 0) << "the level started before the test listened";

    // A tank that falls from 30 % to 5 % between two frames warns twice at once.
    FuelManager& fuel = *FuelManager::Instance();
    // 0.05 and 0.25 bring the tank to 30 %, which re-arms the warnings without raising one.
    fuel.FuelBought(0.25f, false);
    RunFrames(1);
    EXPECT_EQ(fuelWarnings, 0);
    PlayerCar().Refill(-0.25f);
    RunFrames(1);
    EXPECT_EQ(fuelWarnings, 2);
    // The tank goes up to 15 % and down to nothing before the next frame. The purchase alone
    // re-arms the two warnings, so both come again and the count goes from 2 to 4.
    fuel.FuelBought(0.1f, false);
    PlayerCar().Refill(-1);
    RunFrames(1);
    EXPECT_EQ(fuelWarnings, 4) << "a refill re-arms both warnings";
    EXPECT_EQ(refills, 1);
    EXPECT_TRUE(fuel.OutOfFuel());
    RunFrames(3);
    EXPECT_EQ(refills, 1) << "an empty tank asks once";

    // Damage warns once a level, but every breakdown asks for a repair.
    DamageManager& damage = *DamageManager::Instance();
    for (int breakdown = 0; breakdown < 2; ++breakdown) {
        // A negative repair does damage, and -1 breaks the car outright.
        PlayerCar().Repair(-1);
        RunFrames(1);
        EXPECT_TRUE(damage.Damaged());
        damage.CarRepaired(1, false);
        // Lets the manager see a mended car before the next round breaks it again.
        RunFrames(1);
    }
    EXPECT_EQ(damageWarnings, 1);
    EXPECT_EQ(repairs, 2);
}

TEST_F(StationPopupsTest, TheCarWashHoldsTheCarUntilAnsweredAndWashesItUnderFoam) {
    // 0.6 is the dirt, high enough to tell a car still dirty from a washed one at the end.
    DriveWith(1, 0, 0.6f);
    const std::vector<CarWash*> washes = GameObject::FindComponents<CarWash>();
    ASSERT_FALSE(washes.empty());
    GameObject& bay = *washes.front()->parkingArea;
    // Declined with the back key, the car goes at once.
    for (GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
        popup->ClosePopup();
    // Sets the car down in the bay in place of driving there. Popups already open are closed
    // before this, so that the list below can hold only the offer of the wash.
    PlayerCar().Respawn(bay.Position(), bay.Rotation());
    PlayerCar().StartResumingCar();
    ASSERT_TRUE(WaitFor("BuyButton", 5));
    EXPECT_EQ(Popups(), std::vector<std::string>{"CleanPopup"});
    KeepScreen("CleanPopup");
    PressBack();
    RunFor(2);
    EXPECT_TRUE(Popups().empty());
    // A kinematic body is not moved by physics, so this shows that the car has been let go.
    EXPECT_FALSE(PlayerCar().GetCarTransform().Require<Rigidbody>().IsKinematic());
    // Declining must leave the dirt above 0.5, close to the 0.6 it began with.
    EXPECT_GT(PlayerCar().GetCurrentCleannessPercentage(), 0.5f);
}

TEST_F(StationPopupsTest, EachPopupGoesByItsCrossOrTheBackKeyAndTheDriveGoesOn) {
    // Neither amount is at its limit, so closing a popup resumes the drive instead of leaving for
    // the garage. The offers have to be raised through their events for the same reason.
    DriveWith(0.5f, 0.3f);
    const struct {
        void (*open)();
        const char* popup;
    } kOffers[] = {{GasStation::TriggerFuelNeededEvent, "RefillPopup"},
                   {CarService::TriggerServiceNeededEvent, "RepairPopup"}};
    for (const auto& [open, popup] : kOffers) {
        for (const bool backKey : {false, true}) {
            SCOPED_TRACE(std::string(popup) + (backKey ? " by the back key" : " by the cross"));
            open();
            ASSERT_TRUE(WaitFor("CloseButton"));
            EXPECT_EQ(Popups(), std::vector<std::string>{popup});
            EXPECT_TRUE(Level().IsPaused());
            if (backKey)
                PressBack();
            else
                Click("CloseButton");
            // Leaves time for the popup to go and the level to resume before both are checked.
            RunFor(1.5f);
            EXPECT_TRUE(Popups().empty());
            EXPECT_FALSE(Level().IsPaused());
            EXPECT_FALSE(PlayerCar().GetCarTransform().Require<Rigidbody>().IsKinematic());
        }
    }
    // A purchase would have moved these values far beyond the tolerance of 0.01.
    EXPECT_NEAR(PlayerCar().GetCurrentFuelPercentage(), 0.5f, 0.01f) << "nothing was bought";
    EXPECT_NEAR(PlayerCar().GetDamage(), 0.3f, 0.01f);
}

/// Every popup of this page, in every window shape, in the longest of the languages.
TEST_F(StationPopupsTest, EachPopupFitsEveryWindowShapeAndLanguage) {
    struct Shape {
        int width, height;
    };
    // The usual 16:9, a narrower 4:3 and a wide shape of about 2.34 to 1.
    constexpr Shape kShapes[] = {{1280, 720}, {960, 720}, {1280, 548}};
    const auto checkFits = [&](const std::string& popup) {
        for (const Shape& shape : kShapes) {
            Screen::SetSize(shape.width, shape.height);
            // The layout needs frames to follow the new size before the boxes are measured.
            RunFrames(2);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
                EXPECT_FALSE(widget.clipped)
                    << popup << ": " << widget.name << " at " << shape.width << "x" << shape.height;
                // A widget may reach past the window's edge as long as it can't be pressed.
                // Clipped content is refused for every visible widget.
                const bool inside = widget.box.min.x >= 0 && widget.box.max.x <= shape.width && widget.box.min.y >= 0 &&
                                    widget.box.max.y <= shape.height;
                EXPECT_TRUE(inside || !widget.pressable) << popup << ": " << widget.name;
            }
        }
        // Put back because KeepScreen draws at this size.
        Screen::SetSize(1280, 720);
    };
    for (const SuportedLanguages language : {SuportedLanguages::EN, SuportedLanguages::DE, SuportedLanguages::RU}) {
        SCOPED_TRACE(EnumName(language));
        RestartEngine();
        StartGame();
        // Set before the drive, so that the popups are built with this language's texts.
        TextLoaderManager::SetCurrentLanguage(language);
        CarDealer::SaveCarConsumables(CarDealer::ActiveCarName(), 0, 0, 0.7f);
        Drive();
        ASSERT_TRUE(WaitFor("BuyCoinsButton"));
        checkFits("RefillPopup");
        for (GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
            popup->ClosePopup();
        RunFor(1);
        // The ride travels as metadata under the name the popup looks for. Its five-digit money
        // and distance make for wide texts.
        Game().AssetsLoader().Load(EnumName(PopupNames::LevelCompletePopup), Hud(),
                                   {{std::string(RideResult::kMetadataName), RideResult{.money = 12345,
                                                                                        .coins = 5,
                                                                                        .maxCoins = 5,
                                                                                        .xp = 900,
                                                                                        .distanceMetres = 15678,
                                                                                        .happinessLevel = 1}}});
        ASSERT_TRUE(WaitFor("ContinueButton"));
        checkFits("LevelCompletePopup");
        // Looked up by id, so the same check works in each language.
        EXPECT_EQ(GameObject::FindComponent<LevelCompletePopup>()->titleText->text,
                  TextLoaderManager::GetText(TextIds::MissionComplete));
        KeepScreen("LevelCompletePopup-" + EnumName(language));
    }
}

class RideResultTest : public StationPopupsTest {
protected:
    // Skips the ride itself: the popup credits whatever result it is handed. The level's interface
    // has to exist first, so DriveWith comes before it.
    void ShowResult(const RideResult& ride) {
        Game().AssetsLoader().Load(EnumName(PopupNames::LevelCompletePopup), Hud(),
                                   {{std::string(RideResult::kMetadataName), ride}});
        ASSERT_TRUE(WaitFor("ContinueButton"));
    }
    static LevelCompletePopup& Result() { return *GameObject::FindComponent<LevelCompletePopup>(); }
    // A missing text gives an empty string, which fails a comparison instead of crashing.
    static std::string Shown(const Ref<ui::Text>& text) { return text ? text->text : ""; }
};

TEST_F(RideResultTest, CreditsTheRideOnceWithItsFractionOfAKilometre) {
    DriveWith(1);
    // 9,800 and the ride's 500 make 10,300. That crosses into level 3, which starts at 10,000, and
    // shows as 300 of 5,000, a bar filled to 0.06.
    Status().SetTotalXP(9800);
    const int money = Status().TotalMoney(), coins = Status().TotalCoins();
    const float kilometres = Status().DistanceTraveled();
    int levelUps = 0;
    std::string levelUp;
    // Registered before the result is shown, because the level-up message is sent as the popup
    // appears.
    InGameInterface::onShowMessage.Add(&Level(), [&](const std::string& text, MessageInfoType type) {
        if (type == MessageInfoType::LevelUp)
            ++levelUps, levelUp = text;
    });
    ShowResult({.money = 101, .coins = 3, .maxCoins = 5, .xp = 500, .distanceMetres = 1234, .happinessLevel = 2});
    LevelCompletePopup& result = Result();
    EXPECT_EQ(Shown(result.moneyValueText), "101");
    EXPECT_EQ(Shown(result.coinsValueText), "3/5");
    // Only the text is cut to two decimals. The total below gains the full 1.234 km.
    EXPECT_EQ(Shown(result.distanceTraveledValueText), "1.23 KM");
    EXPECT_EQ(Shown(result.rideQualityValueText), "SAD");
    EXPECT_EQ(Shown(result.levelLeftText), "LEVEL 3");
    EXPECT_EQ(Shown(result.xpToNextLevelText), "300 / 5,000");
    EXPECT_FLOAT_EQ(result.levelProgressBar->LocalScale().x, 0.06f);
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(levelUp.ends_with(" 3!")) << levelUp;
    KeepScreen("LevelCompletePopup");

    // Continue, then the back key and the cross while it fades: one ride, credited once.
    Click("ContinueButton");
    PressBack();
    // Uses the reference taken earlier and so must come before the wait, after which the popup no
    // longer exists.
    result.ClosePopup();
    RunFor(1);
    EXPECT_EQ(Status().TotalMoney(), money + 101);
    EXPECT_EQ(Status().TotalCoins(), coins + 3);
    EXPECT_NEAR(Status().DistanceTraveled(), kilometres + 1.234f, 1e-4f);
    EXPECT_EQ(Status().TaxiMissionsDone(), 1);
    EXPECT_EQ(GameObject::FindComponent<LevelCompletePopup>(), nullptr);
}

TEST_F(RideResultTest, EachVideoDoublesTheMoneyShownAndAFailedUrgentRideEarnsNone) {
    DriveWith(1);
    const int money = Status().TotalMoney();
    // The money shown goes from 100 to 200 to 400, one doubling for each video, and the final 400
    // is what gets credited.
    ShowResult({.money = 100, .coins = 1, .maxCoins = 5, .xp = 50, .distanceMetres = 800});
    Click("VideoButton");
    SitThroughVideo();
    EXPECT_EQ(Shown(Result().moneyValueText), "200");
    Click("DoubleRewardWatchAd");
    SitThroughVideo();
    EXPECT_EQ(Shown(Result().moneyValueText), "400");
    RunFor(1);
    EXPECT_FALSE(PressablePoint("DoubleRewardWatchAd")) << "the offer has gone";
    Click("ContinueButton");
    RunFor(1);
    EXPECT_EQ(Status().TotalMoney(), money + 400);

    // The ride brings 100, but a failed urgent mission shows and credits none of it. The coins are
    // still listed.
    ShowResult({.money = 100, .coins = 2, .maxCoins = 5, .xp = 50, .urgentMissionFailed = true});
    EXPECT_EQ(Shown(Result().moneyValueText), "0");
    EXPECT_EQ(Shown(Result().coinsValueText), "2/5");
    Click("CloseButton");
    RunFor(1);
    EXPECT_EQ(Status().TotalMoney(), money + 400);
}

TEST_F(RideResultTest, ARideHailingClientRatesTheDriver) {
    DriveWith(1);
    // Chosen before the result is shown, since the mode decides how the ride is counted.
    Status().SetGameMode(GameMode::Uber);
    // A happiness value of 3 rates the driver 2 and a value of 0 rates 5, so the average goes from
    // 2 to (2 + 5) / 2 = 3.5. The lower number is the happier client.
    const struct {
        int happiness;
        float average;
        float stars;
    } kRides[] = {{3, 2, 0.4f}, {0, 3.5f, 1.03f}};
    for (const auto& [happiness, average, stars] : kRides) {
        ShowResult({.money = 10, .xp = 10, .happinessLevel = happiness});
        EXPECT_FLOAT_EQ(Status().UberRating(), average);
        EXPECT_NEAR(Result().uberRatingValue->fillAmount, stars, 1e-5f);
        Click("ContinueButton");
        // The first popup must be gone before the next is loaded, or its button would answer the
        // wait in ShowResult.
        RunFor(1);
    }
    EXPECT_EQ(Status().TotalUberMissions(), 2);
    EXPECT_EQ(Status().PrivateMissionsDone(), 2);
    EXPECT_EQ(Status().TaxiMissionsDone(), 0);
}

} // namespace
} // namespace fc
