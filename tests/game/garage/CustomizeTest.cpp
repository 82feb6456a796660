/*
 * Checks what customising a car costs, shows and saves, by playing it: taps, drags and typed text
 * go in through the fixture, and the results are read from the wallet, the dealer, the model on
 * the turntable and the player's file. The panel accessors go through the screen that is up, so
 * they work only once the customisation screen is open. Purchases are compared in memory, on disk
 * and often after a restart, because a price and the thing it paid for must last together. The
 * last tests do the same for the rims and plate screens that stand alone.
 */
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Disk.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/state/GameRecords.h"
#include "game/core/text/NumberFormat.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/CustomizeFixture.h"
#include "game/garage/NumberPlatePanel.h"
#include "game/garage/PaintPanel.h"
#include "game/garage/PerformancePanel.h"
#include "game/garage/Purchase.h"
#include "game/garage/RimsPanel.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

namespace fc {
namespace {

constexpr CarName kTaxi = CarName::CrownVicTaxi;

class CustomizeTest : public CustomizeFixture {
protected:
    // Panel must be the real type behind the reference: the cast yields null for another type, and
    // its result is dereferenced at once.
    template <class Panel>
    static Panel& PanelOf(const Ref<VisualPanel>& panel) {
        return *dynamic_cast<Panel*>(panel.Get());
    }
    static PerformancePanel& Performance() { return PanelOf<PerformancePanel>(Customize().performancePanel); }
    static PaintPanel& Paint() { return PanelOf<PaintPanel>(Customize().paintPanel); }
    static RimsPanel& Rims() { return PanelOf<RimsPanel>(Customize().rimsPanel); }

    // std::stoi stops at the first character that is not a digit, so a label such as 2,500 would
    // read as 2, and it throws when there is no number at all. Call this only while the label
    // shows a plain price.
    static int ShownPrice() { return std::stoi(Performance().priceText->text); }
    static int Balance(Wallet wallet) {
        return wallet == Wallet::Money ? Status().TotalMoney() : Status().TotalCoins();
    }
    static int EcuLevel() { return CarUpgradesManager::GetUpgrades(kTaxi, false).LevelOf(CarUpgradesTypes::ECU); }
    // The colour the model wears now, bought or not. CarDealer::GetBodyColor gives the stored one,
    // and the two differ while a picked colour is unbought.
    static Color BodyOnShow() { return Garage().ActiveCar()->GetBodyMaterials(0).front()->GetColor(); }
    static Color RimsOnShow() { return CarLoader::GetRimsMaterials(*Garage().ActiveCar()).front()->GetColor(); }
    static std::string TextOfWidget(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name)
                return widget.text;
        return {};
    }
    /// The balance in the player's file, as a crash would leave it.
    static std::pair<int, int> BalanceOnDisk() {
        const SavedPlayerProperties player = GameRecords::LoadPlayer();
        return {player.totalMoney, player.totalCoins};
    }
    static std::pair<int, int> BalanceNow() { return {Status().TotalMoney(), Status().TotalCoins()}; }

    /// The analytics events written so far, one JSON text each.
    static std::vector<std::string> AnalyticsLines() {
        std::string file;
        EXPECT_FALSE(Disk::Real().Read(Paths::Persistent("analytics.jsonl"), file));
        std::vector<std::string> lines;
        // The pieces are views into the local text, so they are copied before it goes out of
        // scope.
        for (const std::string_view line : Split(Trim(file), '\n'))
            lines.emplace_back(line);
        return lines;
    }
    static bool PopupIsOpen() { return GameObject::Find("CustomizeConfirmationPopup") != nullptr; }
    /// The panel's power and torque are those that the garage shows for the car, whatever levels were bought.
    static void ExpectTheGaragesFigures() {
        const CarCharacteristics& row = CarDefaults::GetCarCaracteristics(kTaxi);
        const PowerAndTorque gained = CarUpgradesManager::GetGainedHPAndTorque(kTaxi, false);
        // The gain is cut to a whole number before it is added: 250 with a gain of 12.9 shows 262.
        EXPECT_EQ(Performance().horsePower->text, FormatNumber(row.hpToShow + static_cast<int>(gained.power)));
        EXPECT_EQ(Performance().torque->text, FormatNumber(row.nmToShow + static_cast<int>(gained.torque)));
    }
};

TEST_F(CustomizeTest, ThreeLevelsCostTheShownPricesInMoneyThenCoinsAndOutlastARestart) {
    OpenCustomization();
    ASSERT_EQ(Performance().SelectedType(), CarUpgradesTypes::ECU) << "the first upgrade is on show";
    // Running totals of what should be left. Each round takes off the price that the label showed,
    // so they also catch a charge to the other wallet, which the check of one balance inside the
    // loop would miss.
    int money = Status().TotalMoney(), coins = Status().TotalCoins();
    for (int level = 0; level < kMaxUpgradeTier; ++level) {
        // Levels 0 and 1 are paid in money and lead to levels 1 and 2; the step from 2 to 3 takes
        // coins.
        const Wallet wallet = level < 2 ? Wallet::Money : Wallet::Coins;
        const int shown = ShownPrice();
        ASSERT_GT(shown, 0);
        const int before = Balance(wallet);
        ClickAndSettle("BuyButton", 1.5f);
        EXPECT_EQ(Balance(wallet), before - shown) << "level " << level + 1;
        EXPECT_EQ(EcuLevel(), level + 1);
        EXPECT_EQ(BalanceOnDisk(), BalanceNow()) << "written with the level";
        (wallet == Wallet::Money ? money : coins) -= shown;
    }
    EXPECT_EQ(Status().TotalMoney(), money);
    EXPECT_EQ(Status().TotalCoins(), coins);
    EXPECT_FALSE(PressablePoint("BuyButton")) << "nothing is left to buy";
    EXPECT_EQ(Performance().nextLevel->text, "LEVEL 3");
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_TRUE(Performance().levelsContainer->Child(mark).IsActiveInHierarchy());
    ExpectTheGaragesFigures();

    RestartGame();
    // The match is on the raw JSON text, so the order and the spelling of the fields count.
    EXPECT_THAT(AnalyticsLines(),
                testing::Contains(testing::HasSubstr(R"("sink_definition":"performance_upgrade","item_name":"ECU",)"
                                                     R"("upgrade_level":3,"virtual_curency_name":"coins")")));
    EXPECT_EQ(EcuLevel(), kMaxUpgradeTier);
    EXPECT_EQ(Status().TotalMoney(), money);
    EXPECT_EQ(Status().TotalCoins(), coins);
}

TEST_F(CustomizeTest, TooLittleOrTooFastBuysNothingMore) {
    OpenCustomization();
    Status().SetTotalMoney(ShownPrice() - 1);
    RunFrames();
    EXPECT_FALSE(PressablePoint("BuyButton")) << "greyed out, as in the garage";
    TapOn("BuyButton");
    EXPECT_EQ(EcuLevel(), 0);
    EXPECT_EQ(Status().TotalMoney(), ShownPrice() - 1);

    Status().SetTotalMoney(100000);
    // The clicks come 0.2 seconds apart, where other tests wait 1.5, so the second purchase comes
    // while the first may still be playing out.
    for (int level = 0; level < 2; ++level)
        ClickAndSettle("BuyButton", 0.2f);
    ASSERT_EQ(EcuLevel(), 2);
    RunFor(3);
    ExpectTheGaragesFigures();

    // Level 3 is paid in coins: the money price over seven.
    const int coinPrice = ShownPrice();
    // Integer division rounds down: a money price of 20000 would make 2857 coins.
    EXPECT_EQ(coinPrice, CarUpgradesManager::GetUpgradePrice(kTaxi, CarUpgradesTypes::ECU, false) / 7);
    Status().SetTotalCoins(coinPrice - 1);
    RunFrames();
    EXPECT_FALSE(PressablePoint("BuyButton"));
    TapOn("BuyButton");
    EXPECT_EQ(EcuLevel(), 2);
    EXPECT_EQ(Status().TotalCoins(), coinPrice - 1);
}

class UnpricedUpgradeTest : public CustomizeTest {
protected:
    /// The first upgrade has a price for its first level only.
    void AddTestContent() override {
        const auto configuration = Resources::Load<CarUpgradesConfiguration>("CarUpgradesConfiguration");
        auto shortened = std::make_shared<CarUpgradesConfiguration>(*configuration);
        // One tier remains, so the step from level 0 to 1 has a price and the step from 1 to 2 has
        // none.
        shortened->Upgrades.front().Tiers.resize(1);
        // The lambda holds a share of the copy, so the copy lives as long as the registration and
        // each call hands out the same object.
        Resources::Register<CarUpgradesConfiguration>("CarUpgradesConfiguration", [shortened] { return shortened; });
    }
};

TEST_F(UnpricedUpgradeTest, ALevelWithoutAPriceCannotBeBought) {
    OpenCustomization();
    ClickAndSettle("BuyButton", 1.5f);
    ASSERT_EQ(EcuLevel(), 1);
    const int money = Status().TotalMoney();
    // Minus one is the price of a level that has none. ShownPrice would not do here, as it needs a
    // number in the label.
    EXPECT_EQ(Performance().Price(), -1);
    EXPECT_FALSE(PressablePoint("BuyButton")) << "no price, no button";
    EXPECT_EQ(Status().TotalMoney(), money);
}

TEST_F(CustomizeTest, PaintShowsAtOnceAndABoughtColourIsKept) {
    OpenCustomization();
    ClickAndSettle("PaintTab");
    EXPECT_EQ(Garage().CurrentCameraPosition(), CameraPosition::PaintBody);
    // Slot 0 is the first body colour. Colours are stored per game mode, so the current mode is
    // part of the question.
    const Color stored = CarDealer::GetBodyColor(kTaxi, 0, Status().GameMode());
    EXPECT_FALSE(PressablePoint("BuyButton")) << "nothing picked, nothing to buy";

    Drag("ColorPicker", {0.2f, 0.7f});
    const Color picked = Paint().WorkingColor();
    // Both sides become CustomColor before they are compared, here and in the tests below, so that
    // a material's colour and a stored one meet in the same form.
    EXPECT_NE(CustomColor(picked), CustomColor(stored));
    EXPECT_EQ(CustomColor(BodyOnShow()), CustomColor(picked)) << "the car shows it before it is bought";

    const int coins = Status().TotalCoins();
    // Both taps are posted before a frame runs, so the second arrives before the screen has had a
    // frame to take the button away.
    DoubleTapInOneFrame("BuyButton");
    RunFor(0.5f);
    EXPECT_EQ(Status().TotalCoins(), coins - PaintPanel::colorBodyValue) << "paid once";
    EXPECT_EQ(BalanceOnDisk(), BalanceNow());
    EXPECT_EQ(CustomColor(CarDealer::GetBodyColor(kTaxi, 0, Status().GameMode())), CustomColor(picked));
    EXPECT_FALSE(PressablePoint("BuyButton")) << "nothing more to buy";
    EXPECT_EQ(Game().ChallengesManager().savedChallenges.changeColorNumber, 1) << "a step of today's challenges";

    RestartGame();
    EXPECT_THAT(AnalyticsLines(),
                testing::Contains(testing::HasSubstr(
                    R"("sink_definition":"car_upgrade","item_name":"BodyColor","upgrade_category")")));
    EXPECT_EQ(Status().TotalCoins(), coins - PaintPanel::colorBodyValue);
    EXPECT_EQ(CustomColor(CarDealer::GetBodyColor(kTaxi, 0, Status().GameMode())), CustomColor(picked));
}

TEST_F(CustomizeTest, AnUnboughtColourAsksBeforeThePartChanges) {
    OpenCustomization();
    ClickAndSettle("PaintTab");
    const Color stored = BodyOnShow();
    Drag("ColorPicker", {0.8f, 0.3f});
    const Color picked = BodyOnShow();

    // No: the colour stays on the car, and the body stays selected.
    ClickAndSettle("RimsColorButton");
    ASSERT_TRUE(PopupIsOpen());
    ClickAndSettle("NoButton", 1);
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_EQ(Paint().SelectedPart(), ColorChangingParts::Body);
    EXPECT_EQ(CustomColor(BodyOnShow()), CustomColor(picked));

    // The back key keeps it too, and answers: the next question is asked afresh.
    ClickAndSettle("RimsColorButton");
    ASSERT_TRUE(PopupIsOpen());
    PressBack();
    RunFor(1);
    EXPECT_EQ(Paint().SelectedPart(), ColorChangingParts::Body);
    EXPECT_TRUE(Paint().WasModified());
    // The event is shared by all questions: a handler left on it would also hear the answer to the
    // next one.
    EXPECT_FALSE(CustomizeConfirmationPopup::onPopupCloseWithAnswer.HasHandlers()) << "the panel heard its answer";

    // Yes: the stored colour goes back, and the rims are painted now.
    ClickAndSettle("RimsColorButton");
    ClickAndSettle("YesButton", 1);
    EXPECT_EQ(Paint().SelectedPart(), ColorChangingParts::Rims);
    EXPECT_EQ(CustomColor(BodyOnShow()), CustomColor(stored));
    EXPECT_EQ(Garage().CurrentCameraPosition(), CameraPosition::Rims);

    // 99 coins do not paint the body, and do paint the rims.
    Status().SetTotalCoins(99);
    // This puts an unbought colour on the rims, so the way to the body asks too and YesButton is
    // there to click.
    Drag("ColorPicker", {0.5f, 0.5f});
    ClickAndSettle("BodyButton");
    ClickAndSettle("YesButton", 1);
    Drag("ColorPicker", {0.4f, 0.4f});
    EXPECT_FALSE(PressablePoint("BuyButton")) << "the body's 100 is beyond the coins";
    ClickAndSettle("RimsColorButton");
    ClickAndSettle("YesButton", 1);
    Drag("ColorPicker", {0.5f, 0.5f});
    ClickAndSettle("BuyButton");
    // The rims must cost 99 or less for this to hold, and the body more.
    EXPECT_EQ(Status().TotalCoins(), 99 - PaintPanel::colorRimsValue);
}

TEST_F(CustomizeTest, RimsPaintedAfterASwapAreTheNewOnes) {
    OpenCustomization();
    ClickAndSettle("PaintTab");
    // Selects the rims while the old wheels are still on. No colour is picked, so leaving the tab
    // has nothing to ask about.
    ClickAndSettle("RimsColorButton");
    ClickAndSettle("RimsTab");
    ClickAndSettle("NextRimButton", 1);
    ASSERT_EQ(Garage().CurrentWheel(), Rims().ShownWheel());
    ClickAndSettle("PaintTab");
    Drag("ColorPicker", {0.3f, 0.6f});
    // The rims are still the selected part after the round trip. A panel that held on to the old
    // wheels' materials would leave the new ones unpainted here.
    EXPECT_EQ(CustomColor(RimsOnShow()), CustomColor(Paint().WorkingColor()));
}

TEST_F(CustomizeTest, RimsWrapRoundAndTheCarShowsTheRimThatIsBought) {
    OpenCustomization(0, 100000);
    ClickAndSettle("RimsTab");
    const std::vector<WheelName> sorted = RimPrices::GetSortedWheels();
    ASSERT_EQ(Rims().ShownWheel(), CarDealer::GetSelectedWheel(kTaxi));
    const WheelName fitted = Rims().ShownWheel();

    // The steps that lead just past the end of the list: with 30 rims and index 4 fitted, 26
    // clicks reach index 30, which wraps to 0.
    const int steps = static_cast<int>(sorted.size()) - Rims().CurrentWheelIndex();
    for (int i = 0; i < steps; ++i)
        Click("NextRimButton");
    EXPECT_EQ(Rims().CurrentWheelIndex(), 0) << "after the dearest comes the cheapest";
    Click("PrevRimButton");
    EXPECT_EQ(Rims().ShownWheel(), sorted.back());

    // Faster than the showroom loads: the car catches up with the buttons.
    for (int i = 0; i < 4; ++i)
        Click("PrevRimButton");
    // Four back from the last: index 25 in a list of 30.
    const WheelName rim = Rims().ShownWheel();
    ASSERT_FALSE(CarDealer::IsWheelOwned(kTaxi, rim));
    const int price = RimPrices::GetWheelPrice(rim);
    EXPECT_EQ(Rims().priceText->text, FormatThousands(price));
    const int coins = Status().TotalCoins();
    DoubleTapInOneFrame("BuyButton");
    RunFor(1.5f);
    EXPECT_EQ(Status().TotalCoins(), coins - price) << "paid once";
    EXPECT_EQ(BalanceOnDisk(), BalanceNow());
    EXPECT_EQ(Game().ChallengesManager().savedChallenges.changeRimsNumber, 1);
    EXPECT_EQ(CarDealer::GetSelectedWheel(kTaxi), rim);
    EXPECT_EQ(Garage().CurrentWheel(), rim);
    EXPECT_TRUE(GameObject::Find("SelectedBadge")->IsActiveInHierarchy()) << "the badge marks it";
    EXPECT_FALSE(PressablePoint("BuyButton"));

    // The rim that was fitted before is owned: fitting it again is free.
    const WheelName first = fitted;
    // The list wraps round, so going forward reaches any rim and the loop ends.
    while (Rims().ShownWheel() != first)
        Click("NextRimButton");
    ClickAndSettle("SelectButton", 1);
    EXPECT_EQ(CarDealer::GetSelectedWheel(kTaxi), first);
    EXPECT_EQ(Status().TotalCoins(), coins - price);

    RestartGame();
    EXPECT_EQ(CarDealer::GetSelectedWheel(kTaxi), first);
    // Being owned and being fitted are kept apart: the bought rim is still owned though another
    // one is on the car.
    EXPECT_TRUE(CarDealer::IsWheelOwned(kTaxi, rim));
    EXPECT_EQ(Status().TotalCoins(), coins - price);
}

TEST_F(CustomizeTest, ADragOverTheCarTurnsTheCamera) {
    OpenCustomization();
    const float before = Garage().Orbiter().GetBaseAngle();
    // Straight to the right from the centre, over 0.4 of the button's width, with the height
    // unchanged.
    Drag("MoveCameraButton", {0.9f, 0.5f});
    RunFor(0.5f);
    EXPECT_GT(std::abs(Garage().Orbiter().GetBaseAngle() - before), 5);
}

TEST_F(CustomizeTest, APlateOfAnyTextCostsAHundredCoins) {
    // 199 coins pay for one plate and leave 99, one short of a second.
    OpenCustomization(0, 199);
    ClickAndSettle("PlateTab");
    EXPECT_EQ(Garage().CurrentCameraPosition(), CameraPosition::LicensePlate);
    EXPECT_FALSE(PressablePoint("BuyButton"));

    Type("PlateField", "fare 1");
    // The letters have become capitals by the time they reach the car, and the plate is not bought
    // yet.
    EXPECT_EQ(Garage().ActiveCar()->textMeshPro->text, "FARE 1") << "typed onto the car";
    DoubleTapInOneFrame("BuyButton");
    RunFor(0.5f);
    EXPECT_EQ(CarDealer::GetNumberPlateText(kTaxi), "FARE 1");
    EXPECT_EQ(Status().TotalCoins(), 99);
    EXPECT_EQ(BalanceOnDisk(), BalanceNow());

    // Empty plates are allowed, but not for 99 coins.
    Type("PlateField", "");
    EXPECT_FALSE(PressablePoint("BuyButton"));
    TapOn("BuyButton");
    EXPECT_EQ(CarDealer::GetNumberPlateText(kTaxi), "FARE 1");
    Status().SetTotalCoins(100);
    ClickAndSettle("BuyButton");
    EXPECT_EQ(CarDealer::GetNumberPlateText(kTaxi), "");
    EXPECT_EQ(Status().TotalCoins(), 0);
    EXPECT_EQ(Game().ChallengesManager().savedChallenges.changeLicensePlateNumber, 2);
}

TEST_F(CustomizeTest, LeavingTakesBackUnboughtPaintWithoutAsking) {
    OpenCustomization();
    ClickAndSettle("PaintTab");
    const Color stored = BodyOnShow();
    Drag("ColorPicker", {0.7f, 0.2f});
    ClickAndSettle("BackButton", 0.1f);
    EXPECT_FALSE(PopupIsOpen());
    EXPECT_EQ(CustomColor(BodyOnShow()), CustomColor(stored));
    EXPECT_EQ(Garage().CurrentCameraPosition(), CameraPosition::Default);
}

TEST_F(CustomizeTest, ACarOfTwoColoursHasABodyButtonForEach) {
    constexpr CarName kTwoTone = CarName::ChevroletBelAir;
    StartGame();
    // Slot 1 exists only on a car with two body colours or more, and the rest of the test uses it.
    ASSERT_GE(CarDefaults::GetAllBodyColors(kTwoTone, GameMode::Uber).size(), 2u);
    CarDealer::BuyCar(kTwoTone);
    // The mode is set before the screen opens, so the paint panel comes up with the colours of
    // that mode.
    Status().SetGameMode(GameMode::Uber);
    OpenCustomization();
    ClickAndSettle("PaintTab");
    EXPECT_EQ(TextOfWidget("BodySlotButton"), "BODY 2");
    ClickAndSettle("BodySlotButton");
    // The label counts from one and the index from zero: BODY 2 is material 1.
    EXPECT_EQ(Paint().MaterialIndex(), 1);
    Drag("ColorPicker", {0.6f, 0.4f});
    ClickAndSettle("BuyButton");
    EXPECT_EQ(CustomColor(CarDealer::GetBodyColor(kTwoTone, 1, GameMode::Uber)), CustomColor(Paint().WorkingColor()));
    EXPECT_EQ(CarDealer::GetAllBodyColors(kTwoTone, GameMode::Taxi).front(), CarDefaults::kTaxiYellow)
        << "the taxi's colours are apart";
}

using StandAloneScreensTest = CustomizeTest;

TEST_F(StandAloneScreensTest, TheRimsScreenAsksOnlyForARimNotOwnedAndPutsTheFittedOneBack) {
    OpenScreen("RimsInterface", "NextButton", 0, 1000);
    const WheelName fitted = CarDealer::GetSelectedWheel(kTaxi);
    ClickAndSettle("NextButton", 1);
    ASSERT_NE(Garage().CurrentWheel(), fitted);
    ClickAndSettle("BackButton");
    ASSERT_TRUE(PopupIsOpen()) << "an unbought rim is on the car";
    ClickAndSettle("NoButton", 1);
    EXPECT_EQ(CurrentScreen(), "RimsInterface");
    EXPECT_NE(Garage().CurrentWheel(), fitted) << "no keeps it on show";

    // The answer No settled nothing: the rim is still unbought, so the next press of the button
    // asks again.
    ClickAndSettle("BackButton");
    ClickAndSettle("YesButton", 1);
    EXPECT_EQ(Garage().CurrentWheel(), fitted) << "yes puts the fitted rim back";
    EXPECT_EQ(CurrentScreen(), "GarageInterface") << "and leaves for the garage screen";
}

TEST_F(StandAloneScreensTest, ThePlateScreenAsksOnItsButtonAndTheBackKeyLeavesAtOnce) {
    OpenScreen("NumberPlateInterface", "PlateField", 0, 150);
    const std::string stored = CarDealer::GetNumberPlateText(kTaxi);
    Type("PlateField", "cab 7");
    EXPECT_EQ(Garage().ActiveCar()->textMeshPro->text, "CAB 7");
    ClickAndSettle("BackButton");
    ASSERT_TRUE(PopupIsOpen());
    ClickAndSettle("NoButton", 1);
    EXPECT_EQ(Garage().ActiveCar()->textMeshPro->text, "CAB 7");

    // The same unbought plate that made the button ask is still on the car; the key drops it
    // without a question.
    PressBack();
    RunFor(0.5f);
    EXPECT_FALSE(PopupIsOpen()) << "the back key does not ask";
    EXPECT_EQ(Garage().ActiveCar()->textMeshPro->text, stored) << "the stored plate is back on the car";
    EXPECT_EQ(Status().TotalCoins(), 150);
}

} // namespace
} // namespace fc
