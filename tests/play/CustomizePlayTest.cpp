// Tuning and dressing the taxi in the garage, by clicks alone, and finding it so in the city.

#include "play/PlayTest.h"

namespace fc {
namespace {

class CustomizePlayTest : public PlayTest {
protected:
    /// Seconds from a standstill to that speed on full throttle, read as the speedometer would be.
    float SecondsTo(int kmh) {
        Do("key Up down");
        float seconds = 0;
        for (; seconds < 30 && State()["car"]["kmh"].get<int>() < kmh; seconds += 0.1f)
            Do("step 0.1");
        Do("key Up up; step 4");
        return seconds;
    }

    /// From the title screen into a drive in Miami at midday, with the car at rest.
    void Drive() {
        EnterCity(GameCities::Miami);
        // The first drive asks for the controls.
        if (Try("wait CloseButton 5"))
            Do("click CloseButton");
        Do("wait PauseButton 20; step 2");
    }

    /// Colours one step of eight bits apart look the same: a stored colour keeps thousandths.
    static bool LooksAlike(const std::string& a, const std::string& b) {
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(std::stoi(a.substr(channel * 2, 2), nullptr, 16) -
                         std::stoi(b.substr(channel * 2, 2), nullptr, 16)) > 1)
                return false;
        return true;
    }

    void BackToTitle() {
        Do("click PauseButton; click GarageButton; step 3");
        AtTitle();
    }

    int Money() { return State()["money"]; }
    int Coins() { return State()["coins"]; }
    int ShownPrice() { return std::stoi(TextOf("BuyPrice")); }
    Json Looks() { return State()["car"]["looks"]; }
};

TEST_F(CustomizePlayTest, ATunedAndDressedTaxiKeepsItsLooksAndIsQuickerInTheCity) {
    AtTitle();
    Drive();
    const float stockSeconds = SecondsTo(60);
    BackToTitle();

    Do("click GarageButton; click CustomizeButton; wait PerformanceTab");
    // Two levels of every upgrade for money, and the third of the first for coins.
    const auto buy = [&](std::string_view what) {
        const int price = ShownPrice(), money = Money(), coins = Coins();
        const bool inCoins = TextOf("NextLevel") == "LEVEL 3";
        Do("click BuyButton; step 1.5");
        EXPECT_EQ(Money(), inCoins ? money : money - price) << what;
        EXPECT_EQ(Coins(), inCoins ? coins - price : coins) << what;
    };
    for (int upgrade = 1; upgrade <= 6; ++upgrade) {
        const std::string tile = upgrade == 1 ? "UpgradeButton" : fmt::format("UpgradeButton#{}", upgrade);
        Do(fmt::format("click {}; step 0.3", tile));
        for (int level = 1; level <= 2; ++level)
            buy(fmt::format("{} level {}", TextOf("UpgradeName"), level));
    }
    Do("click UpgradeButton; step 0.3");
    buy("level 3");
    EXPECT_FALSE(Try("wait BuyButton 1")) << "the first upgrade is at its top";

    Do("click PaintTab; step 0.6; drag ColorPicker 0.2 0.7; step 0.2");
    const std::string paint = Looks()["paint"];
    int coins = Coins();
    Do("click BuyButton; step 0.3");
    EXPECT_EQ(Coins(), coins - 100);

    // A second colour, thrown away when the rims are chosen instead.
    Do("drag ColorPicker 0.8 0.2; step 0.2");
    EXPECT_NE(Looks()["paint"], paint);
    Do("click RimsColorButton; click YesButton; step 1");
    EXPECT_TRUE(LooksAlike(Looks()["paint"], paint)) << "the bought colour is back";
    EXPECT_EQ(Coins(), coins - 100);

    Do("click RimsTab; step 0.6; click NextRimButton; step 1");
    const std::string rim = Looks()["rim"];
    coins = Coins();
    const int rimPrice = ShownPrice();
    Do("click BuyButton; step 0.5");
    EXPECT_EQ(Coins(), coins - rimPrice);

    Do("click PlateTab; step 0.6; type PlateField fare 7; step 0.2");
    EXPECT_EQ(Looks()["plate"], "FARE 7");
    coins = Coins();
    Do("click BuyButton; step 0.3");
    EXPECT_EQ(Coins(), coins - 100);

    Do("click BackButton; wait CustomizeButton");
    const Json bought = Looks();
    const int money = Money();
    coins = Coins();

    Restart();
    AtTitle();
    EXPECT_EQ(Money(), money) << "the balances were saved with what they bought";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Looks(), bought) << "the showroom car wears it all";
    Drive();
    EXPECT_EQ(Looks(), bought) << "so does the car in the city";
    const float tunedSeconds = SecondsTo(60);
    const std::string sprint = fmt::format("{:.1f} s stock, {:.1f} s tuned", stockSeconds, tunedSeconds);
    RecordProperty("zero_to_60_kmh", sprint);
    std::printf("0-60 km/h in Miami: %s\n", sprint.c_str());
    EXPECT_LT(tunedSeconds, stockSeconds) << "the tuned taxi is quicker";
    EXPECT_EQ(State()["faults"], 0);
    EXPECT_EQ(State()["missing"], Json::array());
}

} // namespace
} // namespace fc
