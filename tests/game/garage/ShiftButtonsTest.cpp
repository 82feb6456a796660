/*
 * Works the play and send-to-work buttons of the garage screen and checks how they follow the
 * shift of the car on show. Set-up opens the real screen behind the loading screen and waits for
 * the starting taxi. Two clocks are in play: WallClock::Advance moves the shift's time, while
 * RunFor plays the frames in which the screen takes the change up. The tests read the buttons'
 * states and texts, and use PressablePoint to learn whether a widget can really be pressed.
 */
#include "engine/core/WallClock.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManager.h"
#include "game/garage/GarageInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/PlayButton.h"
#include "game/garage/SendToWorkButton.h"
#include "game/menus/StatisticsPopup.h"
#include "support/GameTest.h"

namespace fc {
namespace {

constexpr double kMinute = 60;
constexpr int kTaxi = ToInt(CarName::CrownVicTaxi);

/// The garage screen with the starting taxi on the turntable.
class ShiftButtonsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Status().SetRateSeen(true);
        Company().CompanyCreated();
        Game().AssetsLoader().Load("Garage", "GarageInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("PlayButton"));
        // The condition dereferences the manager's instance without a check, so it has to come
        // after the wait for the screen.
        ASSERT_TRUE(RunUntil([] { return GarageManager::Instance()->CurrentCar() == CarName::CrownVicTaxi; }));
        RunFor(0.5f);
    }

    static CompanyManager& Company() { return Game().CompanyManager(); }
    static GarageInterface& Screen() { return *GameObject::FindComponent<GarageInterface>(); }
    static PlayButton& Play() { return *Screen().playButton; }
    static SendToWorkButton& Send() { return *Screen().sendToWorkButton; }
    // Collects the names of the objects that own a popup. Comparing the whole list with one name
    // also proves that no second popup is open.
    static std::vector<std::string> Popups() {
        std::vector<std::string> names;
        for (const GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
            names.push_back(popup->Owner().Name());
        return names;
    }
    // Measures the object that holds the play button's caption. The width is ui::kAuto while the
    // caption sizes itself, and kShiftTextWidth while the car is on a shift.
    static float TextWidth() { return Play().text->Owner().GetComponent<ui::Rect>()->size.x; }
};

TEST_F(ShiftButtonsTest, TheButtonsFollowACarThroughItsShift) {
    EXPECT_EQ(Play().State(), PlayButton::kPlayState);
    EXPECT_EQ(Send().State(), SendToWorkButton::kSendToWorkState);
    EXPECT_EQ(Send().text->text, "SEND TO WORK");
    EXPECT_EQ(TextWidth(), ui::kAuto) << "the play button fits its text";
    EXPECT_FALSE(PressablePoint("ClaimAllButton"));
    EXPECT_EQ(Screen().workingSlotsText->text, "0/5");

    Click("SendToWorkButton");
    RunFor(0.5f);
    EXPECT_TRUE(Company().IsAtWork(kTaxi));
    EXPECT_EQ(Play().State(), PlayButton::kCancelShiftState);
    EXPECT_EQ(Play().text->text, "CANCEL SHIFT");
    EXPECT_EQ(TextWidth(), PlayButton::kShiftTextWidth);
    EXPECT_EQ(Send().State(), SendToWorkButton::kTimerState);
    EXPECT_EQ(Send().text->text, "00:14:59");
    EXPECT_TRUE(PressablePoint("ClaimAllButton"));
    EXPECT_EQ(Screen().workingSlotsText->text, "1/5");

    // The countdown runs once a second, and the shift's end turns the play button into the claim.
    WallClock::Advance(5 * kMinute);
    RunFor(1.1f);
    // Five of the fifteen minutes are gone, plus the second or so of frames played, so the text
    // stands just under ten minutes. Only hours and minutes are compared, because the seconds
    // depend on the frames.
    EXPECT_EQ(Send().text->text.substr(0, 5), "00:09");
    WallClock::Advance(10 * kMinute);
    // The clock is now a little past the end of the shift, yet the countdown must stop at zero.
    // The send button stays in its timer state until the profit is claimed.
    RunFor(1.1f);
    EXPECT_EQ(Play().State(), PlayButton::kClaimState);
    EXPECT_EQ(Play().text->text, "CLAIM");
    EXPECT_EQ(Send().State(), SendToWorkButton::kTimerState);
    EXPECT_EQ(Send().text->text, "00:00:00");

    // Read before the claim, so the gain can be checked against the company's own profit figure
    // and not a fixed sum.
    const int money = Status().TotalMoney();
    Click("PlayButton");
    // The claim takes two steps, first ClaimButton and then CloseButton, and at the second just
    // one popup may be open.
    ASSERT_TRUE(WaitFor("ClaimButton"));
    Click("ClaimButton");
    ASSERT_TRUE(WaitFor("CloseButton"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"StatisticsPopup"});
    EXPECT_EQ(Status().TotalMoney(), money + Company().CalculateProfit(kTaxi, 1));
    Click("CloseButton");
    ASSERT_TRUE(WaitFor("SendToWorkButton"));
    EXPECT_EQ(Play().State(), PlayButton::kPlayState);
    EXPECT_EQ(Send().State(), SendToWorkButton::kSendToWorkState);
    EXPECT_FALSE(PressablePoint("ClaimAllButton"));
}

TEST_F(ShiftButtonsTest, AFullFleetOffersToGrow) {
    // Sets the flags directly, which fills the company without sending the cars one by one. The
    // click that follows must then open the offer to enlarge the company instead of starting a
    // shift.
    for (int car = 0; car < CompanyManager::COMPANY_START_SIZE; ++car)
        CompanyManager::Data().CarSentToWork[static_cast<std::size_t>(car)] = true;
    Click("SendToWorkButton");
    ASSERT_TRUE(WaitFor("CompanySizeUpgradeButton"));
    EXPECT_FALSE(Company().IsAtWork(kTaxi)) << "nothing is sent";
    EXPECT_TRUE(GameObject::FindComponent<StatisticsPopup>()->companyCreationHolder->IsActiveInHierarchy());
}

TEST_F(ShiftButtonsTest, ACarAtWorkWithoutItsCountdownReadsZero) {
    Company().SendCarToWork(kTaxi);
    // Ends the timer behind the screen's back while the car still counts as at work. The button
    // must then show zero instead of leaving its timer state.
    Company().TimeManagerOf(kTaxi)->TimeExipre(true);
    Screen().RefreshUI();
    RunFor(1.1f);
    EXPECT_EQ(Send().State(), SendToWorkButton::kTimerState);
    EXPECT_EQ(Send().text->text, "00:00:00");
}

TEST_F(ShiftButtonsTest, ACarThatIsNotOwnedCannotBeSent) {
    Click("NextCarButton");
    ASSERT_TRUE(RunUntil([] { return GarageManager::Instance()->CurrentCar() != CarName::CrownVicTaxi; }));
    RunFor(0.5f);
    // The test rests on the taxi's neighbour not being owned. Checking it here tells a change in
    // the line-up of cars apart from a fault in the button.
    EXPECT_FALSE(CarDealer::IsCarOwned(GarageManager::Instance()->CurrentCar()));
    EXPECT_FALSE(PressablePoint("SendToWorkButton"));
}

TEST_F(ShiftButtonsTest, TheCarOnAShiftCannotBeDrivenFromAnotherCarsPage) {
    Click("SendToWorkButton");
    RunFor(0.5f);
    ASSERT_TRUE(Company().IsAtWork(kTaxi));
    EXPECT_TRUE(PressablePoint("PlayButton")) << "its own page offers to cancel the shift";

    // Browsing to a car that is not owned leaves the taxi selected, and the drive would take it off its shift.
    Click("NextCarButton");
    ASSERT_TRUE(RunUntil([] { return GarageManager::Instance()->CurrentCar() != CarName::CrownVicTaxi; }));
    RunFor(0.5f);
    EXPECT_EQ(CarDealer::ActiveCarName(), CarName::CrownVicTaxi);
    // State and pressability answer different questions. The state follows the car on show, which
    // is on no shift, while the press is barred because the selected taxi is still at work.
    EXPECT_EQ(Play().State(), PlayButton::kPlayState);
    EXPECT_FALSE(PressablePoint("PlayButton"));

    // Once the shift is cancelled, the taxi can be driven from anywhere again.
    Company().ClaimProfit(kTaxi, false, false);
    // The shift was ended through the company and not by a click, so the screen has to be told to
    // read the state again.
    Screen().RefreshUI();
    RunFor(0.5f);
    EXPECT_TRUE(PressablePoint("PlayButton"));
}

} // namespace
} // namespace fc
