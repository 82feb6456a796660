#include "game/garage/GarageInterface.h"
#include "engine/core/Paths.h"
#include "engine/core/WallClock.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarPrices.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/SavedTime.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/garage/GarageManager.h"
#include "support/GameTest.h"

#include <filesystem>

namespace fc {
namespace {

using ExtensionMethods::ToCoins;

// A regular car sold for money and coins, one for a video, one for coins only, and one put on sale below.
constexpr CarName kForMoney = CarName::SkodaOctaviaVRS;
constexpr CarName kForVideo = CarName::MiniCooper;
constexpr CarName kCoinsOnly = CarName::ChevroletBelAir;
constexpr CarName kOnSale = CarName::VolvoS60;
constexpr CarName kLimousine = CarName::RollsRoycePhantom_Limousine;
/// The sale's prices: its coins are deliberately not its money divided by 7.
constexpr int kSaleMoney = 6000, kSaleCoins = 500;

class GarageInterfaceTest : public GameTest {
protected:
    void SetUp() override { Open(); }

    void Open() {
        RestartGame();
        Status().SetRateSeen(true);
        // The title screen, where some tests go back to, asks a player with no company to found one.
        Game().CompanyManager().CompanyCreated();
        Status().SetTotalMoney(100'000);
        Status().SetTotalCoins(50'000);
        Game().AssetsLoader().Load("Garage", "GarageInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("PlayButton"));
        ASSERT_TRUE(Settled());
        // After the start sequence, which takes this run's offers from the remote configuration.
        Status().InitializeDiscounts({SaleCar(kOnSale, 1300, 8700, kSaleCoins, kSaleMoney)});
    }

    static GarageInterface& Screen() { return *GameObject::FindComponent<GarageInterface>(); }
    static GarageManager& Showroom() { return *GarageManager::Instance(); }

    /// The turntable holds the car that the screen describes.
    [[nodiscard]] bool Settled() {
        return RunUntil(
            [] { return !Showroom().InstantiateIsRuning() && Showroom().CurrentCar() == Screen().ShownCar(); }, 20);
    }

    /// Browses the whole catalogue with the arrows to that car.
    void BrowseTo(CarName car) {
        for (int step = 0; step < 100 && Screen().ShownCar() != car; ++step)
            Click("NextCarButton");
        ASSERT_EQ(Screen().ShownCar(), car);
        ASSERT_TRUE(Settled());
    }

    static bool Shown(std::string_view name) { return PressablePoint(name).has_value(); }

    /// The buttons that sell the shown car, in a fixed order.
    static std::string Offers() {
        std::string offers;
        for (const char* name :
             {"BuyCarButtonMoney", "BuyCarButtonCoins", "BuyCarDiscountButtonMoney", "BuyCarDiscountButtonCoins",
              "WatchAdCarButton", "DailyRewardButton", "OwnedCarButtons"})
            if (Shown(name) || (std::string_view(name) == "OwnedCarButtons" && OwnedShown()))
                offers += std::string(offers.empty() ? "" : " ") + name;
        return offers;
    }
    static bool OwnedShown() {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == "OwnedCarButtons")
                return true;
        return false;
    }
};

TEST_F(GarageInterfaceTest, EachCarShowsTheWaysItCanBeHad) {
    struct Case {
        CarName car;
        GameMode mode;
        const char* offers;
    };
    const Case cases[] = {
        {CarName::CrownVicTaxi, GameMode::Taxi, "OwnedCarButtons"},
        {kForMoney, GameMode::Taxi, "BuyCarButtonMoney BuyCarButtonCoins"},
        {kCoinsOnly, GameMode::Taxi, "BuyCarButtonCoins"},
        {kForVideo, GameMode::Taxi, "WatchAdCarButton"},
        {CarName::ToyotaSupra2020, GameMode::Taxi, "DailyRewardButton"},
        {kOnSale, GameMode::Uber, "BuyCarDiscountButtonMoney BuyCarDiscountButtonCoins"},
        // Limousines are sold for coins, at their catalogue price.
        {kLimousine, GameMode::Limousine, "BuyCarButtonCoins"},
    };
    for (const Case& each : cases) {
        Click(each.mode == GameMode::Limousine ? "LimousineButton"
              : each.mode == GameMode::Uber    ? "PrivateButton"
                                               : "TaxiButton");
        BrowseTo(each.car);
        EXPECT_EQ(Offers(), each.offers) << EnumName(each.car);
    }
    EXPECT_EQ(Screen().CarValue(), CarPrices::GetCarPrice(kLimousine));
}

TEST_F(GarageInterfaceTest, TheDearestThreeOfEachCategoryAreForCoinsOnly) {
    for (const CarName hypercar : CarPrices::GetSortedCars(CarCategory::Hypercar))
        EXPECT_FALSE(GarageInterface::IsCarBuyableWithCredits(hypercar)) << EnumName(hypercar);
    const std::vector<CarName> suvs = CarPrices::GetSortedCars(CarCategory::SUV);
    EXPECT_TRUE(GarageInterface::IsCarBuyableWithCredits(suvs[suvs.size() - 4]));
    EXPECT_FALSE(GarageInterface::IsCarBuyableWithCredits(suvs[suvs.size() - 3]));
    EXPECT_FALSE(GarageInterface::IsCarBuyableWithCredits(kLimousine));
}

TEST_F(GarageInterfaceTest, APurchaseChargesThePriceShownOnceAndSavesTheWalletWithTheCar) {
    BrowseTo(kForMoney);
    const int price = CarPrices::GetCarPrice(kForMoney);
    const int money = Status().TotalMoney();
    // Two taps in one frame, as a player hammering the button.
    int rechecks = 0;
    ChallengesManager::onLifetimeChallengesUpdateEvent.Add(&Game(), [&rechecks] { ++rechecks; });
    const Vec2 buy = *PressablePoint("BuyCarButtonMoney");
    for (int tap = 0; tap < 2; ++tap)
        for (const auto action : {PointerEvent::Action::Down, PointerEvent::Action::Up})
            Input::Post(PointerEvent{.action = action, .position = buy});
    RunFrames(3);
    EXPECT_EQ(Status().TotalMoney(), money - price);
    EXPECT_TRUE(CarDealer::IsCarOwned(kForMoney));
    EXPECT_EQ(CarDealer::SelectedCar(), kForMoney);
    EXPECT_TRUE(OwnedShown());
    EXPECT_EQ(rechecks, 1) << "the collector challenges look at the new car";

    // Neither the wallet nor the car waits for the screen to end.
    RestartGame();
    EXPECT_EQ(Status().TotalMoney(), money - price);
    EXPECT_TRUE(CarDealer::IsCarOwned(kForMoney));
}

TEST_F(GarageInterfaceTest, ACarAndItsPriceLandTogetherOrNotAtAll) {
    struct Case {
        const char* button;
        CarName car;
    };
    for (const Case each : {Case{"BuyCarButtonMoney", kForMoney}, Case{"BuyCarButtonCoins", kCoinsOnly}}) {
        SCOPED_TRACE(each.button);
        Open();
        BrowseTo(each.car);
        Status().SaveGameStatus(true);
        const int money = Status().TotalMoney(), coins = Status().TotalCoins();
        // The player record cannot take its new copy, as on a disk that fills up between two files.
        const std::vector<std::string> obstacles{Paths::Persistent("PlayerTaxi.new"),
                                                 Paths::Persistent("PlayerTaxi.batch")};
        for (const std::string& obstacle : obstacles)
            std::filesystem::create_directories(obstacle + "/inside");
        Click(each.button);
        RunFrames(2);

        // The game dies before the disk takes anything again: what is on disk is both or neither.
        RestartGame();
        for (const std::string& obstacle : obstacles)
            std::filesystem::remove_all(obstacle);
        RestartGame();
        const bool paid = Status().TotalMoney() != money || Status().TotalCoins() != coins;
        EXPECT_EQ(CarDealer::IsCarOwned(each.car), paid);
    }
}

TEST_F(GarageInterfaceTest, TooLittleOrTheWrongCarBuysNothing) {
    BrowseTo(kForMoney);
    Status().SetTotalMoney(CarPrices::GetCarPrice(kForMoney) - 1);
    Status().SetTotalCoins(ToCoins(CarPrices::GetCarPrice(kForMoney)) - 1);
    Screen().UpdateButtons();
    EXPECT_FALSE(Shown("BuyCarButtonMoney")) << "greyed out";
    Screen().BuyWithMoney(false);
    Screen().BuyWithCoins(false);
    EXPECT_FALSE(CarDealer::IsCarOwned(kForMoney));
    EXPECT_EQ(Status().TotalMoney(), CarPrices::GetCarPrice(kForMoney) - 1);

    // The buttons sell the car described at the moment of the click, not one still on its way to the turntable.
    Status().SetTotalMoney(100'000);
    Status().SetTotalCoins(50'000);
    BrowseTo(kOnSale);
    Screen().UpdateCars(1);
    ASSERT_TRUE(Showroom().InstantiateIsRuning());
    const CarName next = Screen().ShownCar();
    Screen().BuyWithMoney(false);
    EXPECT_EQ(Status().TotalMoney(), 100'000 - CarPrices::GetCarPrice(next)) << EnumName(next);
    // Offers are not for sale, and limousines are not sold outside their mode.
    for (const CarName car : {kForVideo, kCoinsOnly, kOnSale}) {
        BrowseTo(car);
        const int coins = Status().TotalCoins();
        Screen().BuyWithMoney(false);
        if (car != kCoinsOnly)
            Screen().BuyWithCoins(false);
        EXPECT_FALSE(CarDealer::IsCarOwned(car)) << EnumName(car);
        EXPECT_EQ(Status().TotalCoins(), coins);
    }
}

TEST_F(GarageInterfaceTest, ASaleChargesItsOwnPricesAndEndsWithoutTheScreen) {
    BrowseTo(kOnSale);
    const int coins = Status().TotalCoins();
    EXPECT_EQ(PressablePoint("BuyCarDiscountButtonCoins").has_value(), true);
    Click("BuyCarDiscountButtonCoins");
    EXPECT_EQ(Status().TotalCoins(), coins - kSaleCoins);
    EXPECT_TRUE(CarDealer::IsCarOwned(kOnSale));

    // Another start: the sale is shown, the player drives off, and it runs out meanwhile.
    Open();
    Status().InitializeDiscounts({SaleCar(CarName::KiaStinger, 1300, 9150, 600, 7000)});
    Click("PrivateButton");
    BrowseTo(CarName::KiaStinger);
    EXPECT_EQ(Status().GetSaleCarStatus(CarName::KiaStinger), SaleStatus::InProgress);
    Game().AssetsLoader().Load("TitleScreenInterface", LoadingType::Interface,
                               InterfaceLoadingType::UseInterfaceAnimation, false);
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    WallClock::Advance(24 * 3600 + 1);
    RunFor(1);
    const std::vector<SaleCarStatus>& sales = Status().GetUserSavedProperties().saleCarStatus;
    const auto kia = std::ranges::find(sales, CarName::KiaStinger, &SaleCarStatus::carName);
    ASSERT_NE(kia, sales.end());
    EXPECT_EQ(kia->saleStatus, SaleStatus::Done);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder(GarageInterface::SaleTimerName(CarName::KiaStinger)));

    // The name of the timer of a car whose own name has an underscore still leads back to that car.
    CarName expired = kNoCarName;
    GarageInterface::onSaleCarExpire.Add(&Game(), [&expired](CarName car) { expired = car; });
    GarageInterface::SaleTimeExpire(GarageInterface::SaleTimerName(kLimousine));
    EXPECT_EQ(expired, kLimousine);
}

TEST_F(GarageInterfaceTest, AVideoGrantsTheCarItWasStartedForAndNoOther) {
    BrowseTo(kForVideo);
    Click("WatchAdCarButton");
    // The player moves on while the video plays; the reward is still the car it was for.
    Screen().UpdateCars(5);
    ASSERT_TRUE(Settled());
    Click("AdCloseButton");
    RunFrames(3);
    EXPECT_TRUE(CarDealer::IsCarOwned(kForVideo));
    EXPECT_EQ(CarDealer::SelectedCar(), kForVideo);
    EXPECT_FALSE(CarDealer::IsCarOwned(Screen().ShownCar()));
    EXPECT_EQ(Status().TotalMoney(), 100'000);
}

TEST_F(GarageInterfaceTest, TheTurntableEndsUpWithTheCarDescribed) {
    // Each click comes while the previous car is still being put on: the showroom drops those requests.
    for (int click = 0; click < 4; ++click) {
        Screen().UpdateCars(1);
        RunFrames(1);
    }
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Showroom().CurrentCar(), Screen().ShownCar());

    // Leaving puts the car in use back, even from a list that does not hold it, and even if the screen goes first.
    Click("ButtonSortCars");
    Click("CategoryButton_SUV");
    Click("BackButton");
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    EXPECT_TRUE(RunUntil([] { return !Showroom().InstantiateIsRuning(); }, 5));
    EXPECT_EQ(Showroom().CurrentCar(), CarDealer::ActiveCarName());
}

TEST_F(GarageInterfaceTest, CategoriesStartAtTheirFirstCarAndLimousinesHaveNone) {
    Click("ButtonSortCars");
    Click("CategoryButton_SUV");
    EXPECT_EQ(Screen().ShownCar(), CarPrices::GetSortedCars(CarCategory::SUV).front());
    EXPECT_FALSE(Screen().IsSelectingCategory()) << "a click closes the list";
    // While it folds away, the sort button waits.
    Click("ButtonSortCars");
    EXPECT_FALSE(Screen().IsSelectingCategory());

    const CarName suv = Screen().ShownCar();
    Click("LimousineButton");
    const CarName limousine = Screen().ShownCar();
    Screen().PerformClickActions(*GameObject::Find("CategoryButton_Regular"), 0);
    EXPECT_EQ(Screen().ShownCar(), limousine);
    // The way back shows the car that was left, and so selects no other.
    Click("NextCarButton");
    const CarName secondLimousine = Screen().ShownCar();
    Click("TaxiButton");
    EXPECT_EQ(Screen().ShownCar(), suv);
    EXPECT_EQ(CarDealer::SelectedCar(), CarName::CrownVicTaxi);
    // Car lists come round at both ends, and never move the place kept in the limousines.
    RunFor(1);
    Click("ButtonSortCars");
    Click("CategoryButton_Hypercar");
    Click("PrevCarButton");
    EXPECT_EQ(Screen().ShownCar(), CarPrices::GetSortedCars(CarCategory::Hypercar).back());
    Click("NextCarButton");
    EXPECT_EQ(Screen().ShownCar(), CarPrices::GetSortedCars(CarCategory::Hypercar).front());
    Click("LimousineButton");
    EXPECT_EQ(Screen().ShownCar(), secondLimousine);

    // The Owned tab lists the cars owned when the screen opened.
    Click("TaxiButton");
    BrowseTo(kForMoney);
    Click("BuyCarButtonMoney");
    Click("ButtonSortCars");
    Click("CategoryButton_Owned");
    EXPECT_EQ(Screen().SelectedCars(), std::vector{CarName::CrownVicTaxi});
}

TEST_F(GarageInterfaceTest, FreeCoinsComeOnceInTenMinutes) {
    const int coins = Status().TotalCoins();
    Click("FreeCreditsButton");
    Click("AdCloseButton");
    RunFrames(3);
    EXPECT_EQ(Status().TotalCoins(), coins + GarageInterface::kDefaultFreeCredits);
    RunFor(30);
    EXPECT_FALSE(Shown("FreeCreditsButton"));
    // Minutes and seconds left, shown once a second.
    EXPECT_THAT(Screen().freeCoinsTimerText->text, testing::MatchesRegex("09:(29|30)"));
    WallClock::Advance(GarageInterface::freeCreditsTime);
    EXPECT_TRUE(WaitFor("FreeCreditsButton", 2));

    // A claim that seems to lie in the future, as after the clock was put back, makes the player wait no longer.
    Status().SetLastFreeCreditsTime(ToTicks(WallClock::Now() + 24 * 3600));
    Status().SaveGameStatus(true);
    Open();
    EXPECT_FALSE(Shown("FreeCreditsButton"));
    WallClock::Advance(GarageInterface::freeCreditsTime);
    EXPECT_TRUE(WaitFor("FreeCreditsButton", 2));
}

} // namespace
} // namespace fc
