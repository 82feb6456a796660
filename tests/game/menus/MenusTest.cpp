/*
 * Follows the player from the title screen through city selection into a drive, and checks the
 * popups, badges and top bar met on the way. The fixture registers bare popups, city scenes and an
 * in-game interface so that these loads have something to open. SetUp stops short of the title:
 * tests first put the status, coins or reminder in place and then arrive, because the screens act
 * on those values as they open. Progress outlives a restart, so tests that loop over runs clear it
 * themselves.
 */
#include "content/screens/kit/Frames.h"
#include "content/screens/kit/Transitions.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/settings/FpsCounter.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/garage/GarageManager.h"
#include "game/menus/SelectCityInterface.h"
#include "game/menus/TitleScreenInterface.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "support/GameTest.h"

namespace fc {
namespace {

/// A popup with nothing on it but its way out.
struct PlainPopup : GenericPopup {
    PlainPopup() {
        // The name must match the child created by the templates in AddTestContent, or the popup
        // could not be closed.
        OnClick("ClosePlain", [this] { ClosePopup(); });
    }
};

class MenusTest : public GameTest {
protected:
    void AddTestContent() override {
        // One-off popups, which the title screen offers once they exist.
        for (const char* popup : {"Popups/RatePopup", "Popups/DailyRewardPopup", "Popups/ChallengesPopup"})
            RegisterTemplate(popup, [](GameObject& root) {
                // The three popups are built alike and share one button name, so a test that cares
                // which of them opened has to look at the object's name.
                const content::kit::Node page = content::kit::PopupRoot(root);
                page.Object().CreateChild("ClosePlain").AddComponent<MyButton>();
                root.AddComponent<PlainPopup>();
            });
        // The scene names are what the drive tests compare with Scenes::Main() to see that the
        // chosen city has loaded.
        for (const char* city : {"Miami", "Rome", "NewYork", "LosAngeles"})
            Scenes::Register(city, content::kit::AddCanvases);
        RegisterTemplate("Interfaces/InGameInterface", content::kit::AddScreenTransitions);
    }

    void SetUp() override { Restart(); }

    /// The rating popup would greet every second start, and the company's creation the first; the test that wants
    /// either asks for it.
    void Restart() {
        RestartGame();
        Status().SetRateSeen(true);
        Game().CompanyManager().CompanyCreated();
    }

    /// The title screen, as the start sequence opens it.
    void ArriveAtTitle() {
        Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("FreeRideButton"));
    }
    // Goes through the title's own button instead of loading the screen directly, so the game type
    // is set as it is for a player.
    void ArriveAtCitySelection() {
        ArriveAtTitle();
        Click("FreeRideButton");
        ASSERT_TRUE(WaitFor("NextCityButton"));
    }

    static AssetsLoaderManager& Loader() { return Game().AssetsLoader(); }
    static SelectCityInterface& Selection() { return *GameObject::FindComponent<SelectCityInterface>(); }
    static std::string ScreenName() {
        // There may be no current interface. The check turns that into a failed comparison in the
        // test instead of a null access.
        GameObject* screen = Loader().GetCurrentInterface();
        return screen ? screen->Name() : "";
    }
};

TEST_F(MenusTest, FreeRideLeadsToCitySelectionAndBack) {
    ArriveAtTitle();
    // A first run measures the frame rate while the title waits, and stops when the player moves on.
    EXPECT_NE(GameObject::FindComponent<FpsCounter>(), nullptr);
    Click("FreeRideButton");
    ASSERT_TRUE(WaitFor("NextCityButton"));
    // Both the counter and the objects it was measuring with have to go, so they are looked up
    // separately.
    EXPECT_EQ(GameObject::FindComponent<FpsCounter>(), nullptr);
    EXPECT_EQ(GameObject::Find("ObjectsForPerformanceTest"), nullptr);
    EXPECT_EQ(Status().gameType, GameType::FreeRide);
    EXPECT_EQ(ScreenName(), "SelectCityInterface");
    Click("BackButton");
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    EXPECT_EQ(ScreenName(), "TitleScreenInterface");
}

TEST_F(MenusTest, CitiesComeFreeByLevel) {
    struct Case {
        int xp;
        std::vector<GameCities> owned;
    };
    using enum GameCities;
    // The values sit on and just under the thresholds: 4999 leaves only Miami and 5000 adds Rome;
    // 24999 still gives three cities and 25000 adds Los Angeles.
    const Case cases[] = {{4999, {Miami}},
                          {5000, {Miami, Rome}},
                          {10000, {Miami, Rome, NewYork}},
                          {24999, {Miami, Rome, NewYork}},
                          {25000, {Miami, Rome, NewYork, LosAngeles}}};
    for (const Case& each : cases) {
        Restart();
        // Set before the screens open, since the cities are expected to be owned by the time the
        // selection is shown.
        Status().SetTotalXP(each.xp);
        ArriveAtCitySelection();
        // Goes through all cities and not just the owned ones, so a city given too early fails as
        // well.
        for (const GameCities city : EnumValues<GameCities>())
            EXPECT_EQ(Status().IsCityOwned(city), std::ranges::count(each.owned, city) == 1)
                << EnumName(city) << " at " << each.xp << " xp";
        // Experience and owned cities would otherwise carry over into the next case, as a restart
        // keeps the saved status.
        Status().ClearProgress();
    }
}

TEST_F(MenusTest, ALockedCityIsShownDimmedAndCannotBeDriven) {
    ArriveAtCitySelection();
    // The selection opens on Miami, so one step forward reaches Rome, which a new player does not
    // own.
    Click("NextCityButton");
    SelectCityInterface& screen = Selection();
    EXPECT_EQ(screen.cityName->text, "ROME");
    EXPECT_EQ(screen.bgImage->color.a, 0.5f);
    EXPECT_TRUE(screen.lockImage->IsActiveInHierarchy());
    EXPECT_TRUE(screen.unlockCityHolder->IsActiveInHierarchy());
    EXPECT_EQ(screen.unlockCityPrice->text, "300");
    // The hour buttons and the picture are the two ways to start a drive, and a locked city must
    // offer neither.
    EXPECT_FALSE(PressablePoint("Button_TimeOfDay_0"));
    EXPECT_FALSE(PressablePoint("CityBgPictureButton"));
    EXPECT_EQ(Status().CurrentCity(), GameCities::Miami) << "the last owned city stays the current one";

    // Two steps back from Rome: the first reaches Miami, the second passes the start of the list
    // and lands on Los Angeles, its last city.
    Click("PrevCityButton");
    Click("PrevCityButton");
    EXPECT_EQ(screen.cityName->text, "LOS ANGELES") << "the cities form a ring";
}

TEST_F(MenusTest, UnlockingACityCostsItsPriceInCoins) {
    // One coin short of the price and exactly the price: 299 buys nothing and stays 299, while 300
    // buys Rome and leaves 0.
    for (const int coins : {299, 300}) {
        Restart();
        Status().SetTotalCoins(coins);
        ArriveAtCitySelection();
        Click("NextCityButton");
        Click("UnlockCityButton");
        const bool bought = coins >= 300;
        EXPECT_EQ(Status().IsCityOwned(GameCities::Rome), bought) << coins;
        EXPECT_EQ(Status().TotalCoins(), bought ? 0 : coins);
        // Buying also selects the city. Merely looking at Rome leaves Miami as the current one.
        EXPECT_EQ(Status().CurrentCity(), bought ? GameCities::Rome : GameCities::Miami);
        // The hours open up on the screen already shown, without leaving it and coming back.
        EXPECT_EQ(PressablePoint("Button_TimeOfDay_1").has_value(), bought);
        Status().ClearProgress();
    }
}

TEST_F(MenusTest, AnHourStartsTheDriveOnceInTheChosenCity) {
    ArriveAtCitySelection();
    // Two clicks that reach the screen one after the other, as a double tap that the loading screen is too late for.
    SelectCityInterface& screen = Selection();
    // Sent straight to the buttons, with nothing run in between. The third button stands for
    // Night, so Night remaining after the click on the first button proves that the first choice
    // held.
    UserInputManager::TriggerButtonClickEvent(*screen.timeOfDayButtons[2], 0);
    UserInputManager::TriggerButtonClickEvent(*screen.timeOfDayButtons[0], 0);
    EXPECT_EQ(Status().timeOfDay, TimeOfDay::Night) << "the second click came too late";
    EXPECT_FALSE(FirebaseSessionInformation::Current().EnteredGameplay);
    ASSERT_TRUE(RunUntil([] { return Scenes::Main() == "Miami"; }, 10));
}

TEST_F(MenusTest, ThePictureStartsTheDriveAtARandomHour) {
    ArriveAtCitySelection();
    // The hour is random, so the test checks only the session flags and the scene that loads.
    Click("CityBgPictureButton");
    EXPECT_TRUE(FirebaseSessionInformation::Current().LoadingLevel);
    EXPECT_TRUE(FirebaseSessionInformation::Current().EnteredGameplay);
    ASSERT_TRUE(RunUntil([] { return Scenes::Main() == "Miami"; }, 10));
}

TEST_F(MenusTest, TheRatingPopupComesOnceAndThenLessOften) {
    // Undoes what Restart set, as a rating already seen would keep the popup away.
    Status().SetRateSeen(false);
    Status().SetNumberOfGameEntries(2);
    Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
    ASSERT_TRUE(WaitFor("ClosePlain"));
    // Showing the popup uses up the first-time flag and sets the count of starts back to 0. Two
    // starts were enough this time; the runs below need four.
    EXPECT_FALSE(Status().FirstRateUsPopup());
    EXPECT_EQ(Status().NumberOfGameEntries(), 0);
    EXPECT_FALSE(PressablePoint("FreeRideButton")) << "the title waits for the popup";

    Click("ClosePlain");
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    Click("AboutButton");
    ASSERT_TRUE(WaitFor("CloseButton"));
    EXPECT_FALSE(PressablePoint("FreeRideButton")) << "a popup of the bar covers the title too";
    Click("CloseButton");
    ASSERT_TRUE(WaitFor("FreeRideButton")) << "and the rating popup does not come back in this run";

    // Next run: four starts are needed now.
    for (const auto& [entries, offered] : {std::pair{3, false}, {4, true}}) {
        // Calls RestartGame directly, because the rating has to stay unseen here and Restart would
        // mark it as seen.
        RestartGame();
        Status().SetRateSeen(false);
        Status().SetNumberOfGameEntries(entries);
        Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        // Waits for either outcome. Waiting for the popup alone would run into the limit in the
        // case with 3 starts, where the title comes up free.
        ASSERT_TRUE(RunUntil([] { return PressablePoint("ClosePlain") || PressablePoint("FreeRideButton"); }, 10));
        EXPECT_EQ(PressablePoint("ClosePlain").has_value(), offered) << entries << " starts";
    }
}

TEST_F(MenusTest, AQualityChangedUnderAPopupReachesTheShowroom) {
    ArriveAtTitle();
    Click("AboutButton");
    ASSERT_TRUE(WaitFor("CloseButton"));
    // Set through the manager while the popup covers the title, so the showroom has to catch up
    // without a new load of the screen.
    Game().SettingsManager().SetQualityLevel(QualityLevel::Low);
    Click("CloseButton");
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    // Both groups are checked, because switching one on without switching the other off would show
    // them together.
    EXPECT_TRUE(GarageManager::Instance()->lowQualityObjects->IsActive());
    EXPECT_FALSE(GarageManager::Instance()->highQualityObjects->IsActive());
}

TEST_F(MenusTest, TheDailyRewardReminderOpensItsPopupOnce) {
    Game().NotificationManager().SessionNotification = "DAILY_REWARD";
    Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
    ASSERT_TRUE(WaitFor("ClosePlain"));
    // The button just waited for is the same on all three plain popups; only the name under the
    // popup canvas tells that the right one opened.
    EXPECT_NE(Loader().PopupCanvas()->FindChild("DailyRewardPopup"), nullptr);
    Click("ClosePlain");
    ASSERT_TRUE(WaitFor("FreeRideButton"));
    // The reminder is used up once served. Left in place, it would still be waiting at the next
    // arrival.
    EXPECT_EQ(Game().NotificationManager().SessionNotification, "");
}

TEST_F(MenusTest, TheDailyRewardBadgeShowsOnlyWhenTheRewardCanBeClaimed) {
    for (const DayState state : {DayState::ReadyToClaim, DayState::CurrentDay, DayState::FutureDay, DayState::Past}) {
        Status().SetDailyRewardStatus(state);
        // Arrives again for each state, as the badge is checked on a title opened with that state.
        // The component is looked up anew each time as well.
        ArriveAtTitle();
        const TitleScreenInterface& title = *GameObject::FindComponent<TitleScreenInterface>();
        ASSERT_TRUE(title.dailyRewardNotificationImage);
        EXPECT_EQ(title.dailyRewardNotificationImage->IsActiveInHierarchy(), state == DayState::ReadyToClaim)
            << EnumName(state);
    }
}

TEST_F(MenusTest, TheChallengesBadgeShowsWhileAChallengeWaitsToBeClaimed) {
    for (const ChallengeState state :
         {ChallengeState::ReadyToClaim, ChallengeState::Claimed, ChallengeState::InProgress}) {
        // A single challenge is enough to light the badge. The other two states expect it dark, so
        // none of the remaining challenges may be ready to claim.
        Status().GetLifetimeChallenges().lifetimeChallenges[3].completed = state;
        ArriveAtTitle();
        const TitleScreenInterface& title = *GameObject::FindComponent<TitleScreenInterface>();
        ASSERT_TRUE(title.challengesNotificationImage);
        EXPECT_EQ(title.challengesNotificationImage->IsActiveInHierarchy(), state == ChallengeState::ReadyToClaim)
            << EnumName(state);
    }
}

TEST_F(MenusTest, TheGarageBarShowsTheBalanceAndTheRatingInItsMode) {
    // Needs no bar on screen: a rating of 4 fills 0.83 of the picture, within rounding, and 0
    // fills nothing.
    EXPECT_NEAR(TopBarGarage::RatingFill(4), 0.83f, 1e-6f);
    EXPECT_EQ(TopBarGarage::RatingFill(0), 0);
    Status().SetTotalMoney(1234567);
    ArriveAtCitySelection();
    TopBarGarage& bar = *GameObject::FindComponent<TopBarGarage>();
    EXPECT_EQ(bar.dollarsValueText->text, "1,234,567");
    // The panel that is shown or hidden is the parent of the rating widget, so its own active flag
    // is the one to read.
    GameObject& ratingPanel = *bar.uberRating->Owner().Parent();
    EXPECT_FALSE(ratingPanel.IsActive());
    Status().SetGameMode(GameMode::Uber);
    // The mode changes while the bar is already up, so the bar is told to refresh before the panel
    // is checked.
    bar.RefreshTopBar();
    EXPECT_TRUE(ratingPanel.IsActive());
}

} // namespace
} // namespace fc
