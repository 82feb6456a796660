/*
 * Plays the company's popups as a player would, by clicking widgets, typing and pressing the back
 * key on the title screen. Popups are loaded through the same loader as the screen, and the tests
 * run the game for a moment after each step so that loading and closing can finish. What the
 * popups show is compared with the company and the game status behind them. Many tests end by
 * checking that no popup is left open and that the screen below takes input again.
 */
#include "engine/core/WallClock.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/ClaimShiftProfitPopup.h"
#include "game/company/CompanyLook.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/garage/GarageManager.h"
#include "game/menus/StatisticsPopup.h"
#include "game/menus/StatsCategoryButton.h"
#include "game/outreach/GameServiceNames.h"
#include "services/Services.h"
#include "services/game_services/GameServices.h"
#include "support/GameTest.h"

namespace fc {
namespace {

// In seconds, as the wall clock counts.
constexpr double kMinute = 60;
constexpr int kTaxi = ToInt(CarName::CrownVicTaxi);
constexpr int kSupra = ToInt(CarName::ToyotaSupra2020);

/// The title screen over the showroom, as a run begins.
class CompanyPopupsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Status().SetRateSeen(true);
    }

    // Waits for the screen and then two seconds more, time enough for a popup that opens on
    // arrival to be there when the test looks. A failed assertion here leaves this helper, not the
    // test that called it.
    void ArriveAtTitle() {
        Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(RunUntil([] { return Loader().CurrentScreen() != nullptr; }));
        RunFor(2);
    }
    /// A company that exists already, so that no creation popup comes up.
    void ArriveWithCompany() {
        Company().CompanyCreated();
        ArriveAtTitle();
    }

    void Open(PopupNames popup) {
        Loader().Load(EnumName(popup), Loader().CurrentScreen());
        RunFor(1);
    }
    /// The names of the open popups.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
            names.push_back(popup->Owner().Name());
        return names;
    }
    /// An amount as shown, grouped in thousands.
    static int Amount(const Ref<ui::Text>& label) {
        std::string digits = label->text;
        // Drops the grouping commas and any other sign, so that "1,234" becomes 1234. The label
        // must hold at least one digit, or stoi throws.
        std::erase_if(digits, [](char letter) { return letter != '-' && (letter < '0' || letter > '9'); });
        return std::stoi(digits);
    }
    static std::string TextOf(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name)
                return widget.text;
        // Stands for a widget that is not visible, so that it cannot be mistaken for one whose
        // text is empty.
        return "<none>";
    }
    void Type(std::string_view field, const std::string& text) {
        // Replaces the whole text and raises the change event itself, since the popups react to
        // the event. The field must already exist, as the result of the search is used at once.
        auto* input = GameObject::Find(field)->GetComponent<ui::InputField>();
        input->text = text;
        input->onValueChanged.Raise(text);
        RunFrames();
    }

    static AssetsLoaderManager& Loader() { return Game().AssetsLoader(); }
    static CompanyManager& Company() { return Game().CompanyManager(); }
};

TEST_F(CompanyPopupsTest, AFirstRunFoundsTheCompany) {
    ArriveAtTitle();
    // Compares the full list, so a second popup on top would also fail.
    ASSERT_EQ(Popups(), std::vector<std::string>{"CompanyCreationPopup"});
    EXPECT_FALSE(Loader().CurrentScreen()->ButtonsAreEnabled()) << "the title screen waits for the company";
    EXPECT_FALSE(PressablePoint("CreateButton")) << "no name yet";

    // A single letter is enough for a name.
    Type("CompanyNameField", "C");
    EXPECT_TRUE(PressablePoint("CreateButton"));
    Type("CompanyNameField", "Crest Cabs");
    Type("CompanyNameField", "");
    // Emptying the field blocks the button but does not reach the record, so the company is never
    // left without the name it had.
    EXPECT_FALSE(PressablePoint("CreateButton"));
    EXPECT_EQ(CompanyManager::Data().CompanyName, "Crest Cabs") << "the last name is kept";
    // Typed again because the steps below check that the field keeps its text across the trip to
    // the logo chooser.
    Type("CompanyNameField", "Crest Cabs");
    EXPECT_EQ(TextOf("CompanyNameDisplay"), "Crest Cabs");

    // The logo chooser leads back here, by its button or by the back key, with the name still in the field.
    for (const bool byKey : {false, true}) {
        Click("ChooseCompanyLogoButton");
        ASSERT_TRUE(WaitFor("DoneButton"));
        // Picks the avatar on the first trip and the logo on the second. Both choices hold
        // afterwards, so leaving by the back key keeps a choice just as the button does.
        Click(byKey ? "LogoButton_3" : "AvatarButton_2");
        byKey ? PressBack() : Click("DoneButton");
        ASSERT_TRUE(WaitFor("CreateButton")) << (byKey ? "by key" : "by button");
        // The chooser has closed and the creation popup is open once, not stacked on an earlier
        // copy.
        EXPECT_EQ(Popups(), std::vector<std::string>{"CompanyCreationPopup"});
        EXPECT_EQ(TextOf("CompanyNameField"), "Crest Cabs");
    }
    EXPECT_EQ(CompanyLook::Logo(), 3);
    EXPECT_EQ(CompanyLook::Avatar(), 2);

    Click("CreateButton");
    RunFor(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(CompanyManager::Data().CompanyCreated);
    // The popup had blocked the screen's buttons, so being able to press one shows that the block
    // was lifted.
    EXPECT_TRUE(WaitFor("FreeRideButton")) << "the title screen takes input again";

    RestartGame();
    ArriveAtTitle();
    EXPECT_TRUE(Popups().empty()) << "a company once founded is never asked for again";
}

TEST_F(CompanyPopupsTest, TheBackKeyPutsTheCompanyOffUntilTheNextRun) {
    ArriveAtTitle();
    ASSERT_TRUE(WaitFor("CompanyNameField"));
    // Closes the popup without founding the company. Since that is not recorded as a decision, the
    // next run has to ask again.
    PressBack();
    RunFor(2);
    EXPECT_TRUE(Popups().empty()) << "not asked again on the same arrival";
    EXPECT_FALSE(CompanyManager::Data().CompanyCreated);
    EXPECT_TRUE(WaitFor("FreeRideButton"));
    RestartGame();
    ArriveAtTitle();
    EXPECT_EQ(Popups(), std::vector<std::string>{"CompanyCreationPopup"});
}

TEST_F(CompanyPopupsTest, TheClaimPopupShowsTheShiftLiveAndPaysIt) {
    ArriveWithCompany();
    Company().SendCarToWork(kTaxi);
    // A third of the shift, which leaves room for the figures to grow while the popup is open.
    WallClock::Advance(5 * kMinute);
    Open(PopupNames::ClaimShiftProfitPopup);
    auto* popup = GameObject::FindComponent<ClaimShiftProfitPopup>();
    ASSERT_NE(popup, nullptr);
    const int early = Amount(popup->revenueValueText);
    WallClock::Advance(5 * kMinute);
    // Slightly more than the one-second refresh, so that at least one falls within it.
    RunFor(1.1f);
    const int later = Amount(popup->revenueValueText);
    EXPECT_GT(later, early) << "the figures grow once a second";
    EXPECT_EQ(popup->claimDoubleText->text, "CLAIM 2X");

    const int money = Status().TotalMoney();
    const int profit = Amount(popup->profitValueText);
    Click("ClaimButton");
    RunFor(1.5f);
    // The profit goes on growing between reading the label and the claim, hence the margin of 2.
    EXPECT_NEAR(Status().TotalMoney(), money + profit, 2);
    EXPECT_FALSE(Company().IsAtWork(kTaxi));
    EXPECT_EQ(Popups(), std::vector<std::string>{"StatisticsPopup"}) << "the claim leads on to the company's figures";
    // The popup opens on the company's panel, not on the player's.
    EXPECT_TRUE(GameObject::FindComponent<StatisticsPopup>()->companyStatisticsHolder[0]->IsActiveInHierarchy());
    Click("CloseButton");
    RunFor(1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(CompanyPopupsTest, AVideoDoublesTheClaimAndClosesThePopupOnce) {
    ArriveWithCompany();
    CarDealer::BuyCar(CarName::ToyotaSupra2020);
    // The claim popup takes the selected car, so the taxi is chosen before it opens.
    CarDealer::SelectCar(CarName::CrownVicTaxi);
    Company().SendCarToWork(kTaxi);
    Company().SendCarToWork(kSupra);
    // Both shifts are over, so a claim that followed the showroom to the Supra would also find
    // something to pay, and the checks below would notice the wrong car.
    WallClock::Advance(16 * kMinute);
    RunFor(1);
    Open(PopupNames::ClaimShiftProfitPopup);
    // The showroom moves on to another car while the popup is open; the claim stays with the first.
    GarageManager::Instance()->InstantiateObject(kSupra, GarageManager::LoadType::Car);
    ASSERT_TRUE(RunUntil([] { return GarageManager::Instance()->CurrentCar() == CarName::ToyotaSupra2020; }));
    const int money = Status().TotalMoney();
    Click("ClaimRewardedButton");
    // Gives the advertisement time to reach the point where its close button can be pressed.
    RunFor(6);
    Click("AdCloseButton");
    RunFor(1.5f);
    // Twice the pay of a whole shift. It is asked of the company, so the test does not depend on
    // the figures configured for the taxi.
    EXPECT_EQ(Status().TotalMoney(), money + 2 * Company().CalculateProfit(kTaxi, 1));
    EXPECT_FALSE(Company().IsAtWork(kTaxi));
    EXPECT_TRUE(Company().IsAtWork(kSupra));
    // One statistics popup and nothing else: the claim popup has closed, and it led on just once.
    EXPECT_EQ(Popups(), std::vector<std::string>{"StatisticsPopup"});
    EXPECT_FALSE(Loader().CurrentScreen()->ButtonsAreEnabled()) << "the statistics still cover the screen";
    Click("CloseButton");
    RunFor(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(WaitFor("FreeRideButton")) << "the screen below takes input again";
}

TEST_F(CompanyPopupsTest, ClaimingAllTakesTheChosenCars) {
    ArriveWithCompany();
    CarDealer::BuyCar(CarName::ToyotaSupra2020);
    Company().SendCarToWork(kTaxi);
    WallClock::Advance(15 * kMinute);
    RunFor(1);
    // Sent out after the taxi has finished, so that one car is done and the other has barely
    // started.
    Company().SendCarToWork(kSupra);
    Open(PopupNames::ClaimAllShiftProfitPopup);
    // The popup opens with all cars chosen, and the button switches to the finished ones.
    EXPECT_EQ(TextOf("SelectedCarsValue"), "ALL");
    Click("FinishedCarsButton");
    EXPECT_EQ(TextOf("SelectedCarsValue"), "SHIFT DONE");
    Click("ClaimButton");
    RunFor(1);
    // Unlike the claim for one car, this one does not lead on to the statistics.
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(Company().IsAtWork(kTaxi));
    EXPECT_TRUE(Company().IsAtWork(kSupra)) << "a car still at work is left alone";

    // The choice is not carried over: the popup starts with all cars again, so one click is once
    // more enough to reach the finished ones.
    Open(PopupNames::ClaimAllShiftProfitPopup);
    Click("FinishedCarsButton");
    EXPECT_FALSE(PressablePoint("ClaimButton")) << "no shift has ended";
    PressBack();
    RunFor(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Company().IsAtWork(kSupra));
}

TEST_F(CompanyPopupsTest, TheStatisticsShowThePlayerAndTheFleet) {
    Status().SetTotalXP(12345);
    Status().SetAllTimeMoney(1234567);
    Status().SetAllTimeCoins(890);
    // One day, two hours, three minutes and four seconds, 93,784 in all. Four different parts show
    // up a swapped field in the label.
    Status().SetPlayTime(((24 + 2) * 60 + 3) * 60 + 4);
    ArriveWithCompany();
    // Has to be set before the popup opens, as it decides which panel comes up first.
    StatisticsPopup::SetDefaultPanel(StatisticsPopup::kPlayerPanel);
    Open(PopupNames::StatisticsPopup);
    auto* popup = GameObject::FindComponent<StatisticsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelLeftText->text, "LEVEL 3");
    EXPECT_EQ(popup->levelRightText->text, "LEVEL 4");
    // The bar counts from the start of the current level: 12,345 points are 2,345 into level 3,
    // which spans 5,000, and 2,345 / 5,000 = 0.469.
    EXPECT_EQ(popup->levelProgressText->text, "2,345 / 5,000");
    EXPECT_NEAR(popup->levelProgressBar->fillAmount, 0.469f, 1e-4f);
    EXPECT_EQ(popup->creditsValueText->text, "1,234,567") << "each total under its own label";
    EXPECT_EQ(popup->coinsValueText->text, "890");
    EXPECT_EQ(popup->playTimeValueText->text, "01:02:03:04");
    EXPECT_EQ(popup->xpValueText->text, "12,345");
    EXPECT_TRUE(popup->categoryButtons[0]->Selected());

    Click("SubmitScoreButton");
    const services::GameServices& scores = *services::Get().gameServices;
    EXPECT_EQ(scores.BestScore(EnumName(LeaderboardNames::AllTimeEarnings)), 1234567);
    // This board gets the experience points, 12,345, and not the level shown on the label.
    EXPECT_EQ(scores.BestScore(EnumName(LeaderboardNames::LevelReached)), 12345);
    // The time goes out in milliseconds: 93,784 seconds times 1,000.
    EXPECT_EQ(scores.BestScore(EnumName(LeaderboardNames::HoursPlayed)), 93784000);

    Click("CarStatistics");
    EXPECT_TRUE(popup->carStatisticsHolder[0]->IsActiveInHierarchy());
    // The tabs exclude each other, so choosing one has to hide the panel of the other and clear
    // its mark.
    EXPECT_FALSE(popup->playerStatisticsHolder[0]->IsActiveInHierarchy());
    EXPECT_TRUE(popup->categoryButtons[1]->Selected());
    EXPECT_FALSE(popup->categoryButtons[0]->Selected());
    PressBack();
    RunFor(1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(CompanyPopupsTest, TheFleetGrowsForCoinsThatAreSavedWithIt) {
    ArriveWithCompany();
    StatisticsPopup::SetDefaultPanel(StatisticsPopup::kCompanyInfoPanel);
    Open(PopupNames::StatisticsPopup);
    auto* popup = GameObject::FindComponent<StatisticsPopup>();
    // This panel is reached without a tab of its own, which is why no category button is marked
    // below.
    EXPECT_TRUE(popup->companyCreationHolder->IsActiveInHierarchy());
    EXPECT_FALSE(popup->companyStatisticsHolder[0]->IsActiveInHierarchy());
    for (const Ref<StatsCategoryButton>& tab : popup->categoryButtons)
        EXPECT_FALSE(tab->Selected());
    EXPECT_EQ(popup->companySize->text, "5/84");

    // Asked of the popup, so that the test holds for any price. One coin short must be refused,
    // and the exact price must do.
    const int price = popup->UpgradePrice();
    Status().SetTotalCoins(price - 1);
    Click("CompanySizeUpgradeButton");
    EXPECT_EQ(Company().GetActualSize(), 5) << "too few coins";
    Status().SetTotalCoins(price);
    Click("CompanySizeUpgradeButton");
    EXPECT_EQ(Company().GetActualSize(), 6);
    EXPECT_EQ(popup->companySize->text, "6/84");

    // Renaming keeps a name; an emptied field changes nothing.
    Type("CompanyNameEdit", "Night Owls");
    Click("ChangeCompanyNameButton");
    Type("CompanyNameEdit", "  ");
    Click("ChangeCompanyNameButton");
    // The field with two spaces counts as empty, so the second click leaves the earlier name in
    // place.
    EXPECT_EQ(CompanyManager::Data().CompanyName, "Night Owls");

    RestartGame();
    // The player had exactly the price, so nothing is left. Coins and company are stored in
    // different records, and both must be written by the purchase, or a restart would give back
    // one without the other.
    EXPECT_EQ(Status().TotalCoins(), 0) << "the price was saved with the step";
    EXPECT_EQ(Company().GetActualSize(), 6);
    EXPECT_EQ(CompanyManager::Data().CompanyName, "Night Owls");

    // Set directly, to skip the many steps up to one slot for each car. The label then drops the
    // numbers and nothing more can be bought.
    CompanyManager::Data().CompanySize = 84;
    ArriveAtTitle();
    StatisticsPopup::SetDefaultPanel(StatisticsPopup::kCompanyInfoPanel);
    Open(PopupNames::StatisticsPopup);
    EXPECT_EQ(GameObject::FindComponent<StatisticsPopup>()->companySize->text, "MAX");
    EXPECT_FALSE(PressablePoint("CompanySizeUpgradeButton"));
}

} // namespace
} // namespace fc
