// Buying cars in the garage by clicks alone, and driving the one bought.

#include "engine/core/Strings.h"
#include "play/PlayTest.h"

#include <fstream>

namespace fc {
namespace {

/// Enough for several cars, but not for a hypercar.
constexpr int kMoney = 60'000, kCoins = 40'000;

class GaragePlayTest : public PlayTest {
protected:
    GaragePlayTest() {
        // A sale from the remote configuration, whose coin price is not its money price divided by 7.
        const std::string config = dataFolder.Path() + "/remote.json";
        std::ofstream(config) << R"({"discounts": [{"carIndex":25,"fullCoins":1242,"discountCoins":500,)"
                                 R"("fullCredits":8700,"discountCredits":6000}]})";
        std::ofstream(dataFolder.Path() + "/services.json") << R"({"remote_config_url": "file://)" << config << R"("})";
        Do(fmt::format(R"(write PlayerTaxi {{"totalMoney":{},"totalCoins":{}}})", kMoney, kCoins));
        // The player has rated the game, so that no question greets the start after the restart.
        Do(R"(write GameTaxi {"rateSeen":true})");
    }

    /// A price as the screen shows it.
    int PriceOn(std::string_view widget) {
        std::string digits;
        for (const char c : TextOf(widget))
            if (c >= '0' && c <= '9')
                digits += c;
        return std::stoi(digits);
    }
    /// Clicks the arrow until that car stands on the turntable.
    void BrowseTo(std::string_view car, std::string_view arrow = "NextCarButton") {
        for (int click = 0; click < 30 && State()["car"]["name"] != car; ++click)
            Do(fmt::format("click {}; step 0.3", arrow));
        ASSERT_EQ(State()["car"]["name"], car);
    }
    void ShowCategory(std::string_view category) {
        Do(fmt::format("click ButtonSortCars; click CategoryButton_{}; step 0.5", category));
    }
    /// Buys with that button and checks that the balance moved by exactly the price that it showed.
    void Buy(std::string_view button, std::string_view price, std::string_view balance) {
        const int shown = PriceOn(price);
        const int before = State()[balance];
        Do(fmt::format("click {}; step 0.5", button));
        EXPECT_EQ(State()[balance], before - shown) << button;
        EXPECT_FALSE(Try(fmt::format("wait {} 0.5", button))) << "an owned car is not sold again";
    }
};

TEST_F(GaragePlayTest, APlayerBuysInEveryWayAndDrivesTheCarBought) {
    Do("wait GarageButton; click GarageButton; wait PlayButton");
    for (const char* category : {"Regular", "SUV", "Performance", "Luxury", "Supercar", "Hypercar", "Owned", "All"}) {
        ShowCategory(category);
        EXPECT_FALSE(State()["car"].is_null()) << category;
    }

    // Too little money buys nothing: the button is greyed out.
    ShowCategory("Hypercar");
    Do("click NextCarButton; step 0.3; wait NextCarButton");
    EXPECT_FALSE(Try("wait BuyCarButtonCoins 0.5"));
    EXPECT_EQ(State()["coins"], kCoins);

    ShowCategory("Regular");
    BrowseTo("SkodaOctaviaVRS");
    Buy("BuyCarButtonMoney", "MoneyPrice", "money");
    BrowseTo("VolvoS60");
    EXPECT_EQ(PriceOn("SaleCoinPrice"), 500);
    Buy("BuyCarDiscountButtonCoins", "SaleCoinPrice", "coins");
    BrowseTo("ChevroletBelAir", "PrevCarButton");
    EXPECT_FALSE(Try("wait BuyCarButtonMoney 0.3")) << "the dearest cars are sold for coins only";
    Buy("BuyCarButtonCoins", "CoinPrice", "coins");
    BrowseTo("MiniCooper");
    const Json before = State();
    Do("click WatchAdCarButton; click AdCloseButton; step 0.5");
    EXPECT_EQ(State()["money"], before["money"]);
    EXPECT_EQ(State()["coins"], before["coins"]);

    Do("click LimousineButton; step 0.5");
    Buy("BuyCarButtonCoins", "CoinPrice", "coins");
    const Json wallet = State();

    // All of it is on disk.
    Restart();
    AtTitle();
    Json state = State();
    EXPECT_EQ(state["money"], wallet["money"]);
    EXPECT_EQ(state["coins"], wallet["coins"]);
    const Json cars = Do("read Cars")["record"];
    ASSERT_EQ(cars["ownedCars"].size(), 6u) << "the taxi, four cars bought and one limousine";
    EXPECT_EQ(cars["selectedLimousine"], cars["ownedCars"][5]["name"]);

    // The car chosen in the garage is the one in the city.
    Do("click GarageButton; wait PlayButton; click TaxiButton; step 0.5");
    ShowCategory("Owned");
    BrowseTo("SkodaOctaviaVRS");
    Do("click PlayButton; wait Button_TimeOfDay_0; click Button_TimeOfDay_0");
    for (int half = 0; half < 120 && (State()["scene"] != "Miami" || State()["car"].is_null()); ++half)
        Do("step 0.5");
    state = State();
    EXPECT_EQ(state["scene"], "Miami");
    EXPECT_EQ(state["car"]["name"], "SkodaOctaviaVRS");
    EXPECT_EQ(state["faults"], 0);
    EXPECT_EQ(state["missing"], Json::array());
}

TEST_F(GaragePlayTest, ACareerGoesThroughTheGarageToTheCity) {
    Do("wait CareerButton; click CareerButton; wait PlayButton");
    EXPECT_EQ(State()["screen"], "GarageInterface");
    // Back and in again by the other door.
    Do("click BackButton; wait GarageButton; click GarageButton; click PlayButton; click BackButton");
    Do("wait CareerButton; click CareerButton; click PlayButton; click Button_TimeOfDay_1");
    for (int half = 0; half < 120 && (State()["scene"] != "Miami" || State()["car"].is_null()); ++half)
        Do("step 0.5");
    const Json state = State();
    EXPECT_EQ(state["level"]["time_of_day"], "SunsetSunrise");
    EXPECT_EQ(state["car"]["name"], "CrownVicTaxi");
    EXPECT_EQ(state["faults"], 0);
}

} // namespace
} // namespace fc
