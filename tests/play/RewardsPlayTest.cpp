// The daily reward and the challenges over days of play, with the clock moved on and the game restarted between.

#include "game/catalogue/CarName.h"
#include "play/PlayTest.h"

namespace fc {
namespace {

// In seconds, 86400. The tests skip a minute more, so that a deadline of exactly one day has
// surely passed.
constexpr double kDay = 24 * 60 * 60;

// Serves both as a row of the calendar and as the change in the player's balance that ClaimDay
// measures.
struct DayPrize {
    int money;
    int coins;
};

/// The calendar's prizes by day; the seventh gives a car instead.
constexpr DayPrize kCalendar[] = {{1000, 0}, {1500, 0},    {2000, 0},    {2500, 0},    {3000, 0},     {3500, 0},
                                  {0, 0},    {10000, 500}, {15000, 700}, {20000, 900}, {30000, 1500}, {40000, 2000}};

class RewardsPlayTest : public PlayTest {
protected:
    // Runs after the base constructor, whose Restart has made the driver that takes this command.
    RewardsPlayTest() {
        // No rating popup in the way of the arrivals.
        Do(R"(write GameTaxi {"rateSeen":true})");
    }

    void ArriveAtTitle() { Do("wait DailyRewardeButton 60"); }

    /// Opens the calendar unless it is open, claims the day that is due, and leaves. Gives the change of money and
    /// coins.
    DayPrize ClaimDay(int day) {
        const Json before = State();
        // Tiles count from zero and start over after twelve: day 1 is Day_0, day 12 is Day_11 and
        // day 13 is Day_0 again.
        const std::string tile = fmt::format("Day_{}", (day - 1) % 12);
        // A followed reminder has already opened the calendar, and then the button must not be
        // clicked.
        if (State()["popups"].empty())
            Do("click DailyRewardeButton");
        Do("wait " + tile);
        Do("click " + tile + "; step 0.5");
        EXPECT_FALSE(Try("wait " + tile + " 0.5")) << "day " << day << " can be claimed once";
        const Json after = State();
        Do("click CloseButton; wait DailyRewardeButton");
        // Differences, so the result does not depend on what the player owned before the claim.
        return {after["money"].get<int>() - before["money"].get<int>(),
                after["coins"].get<int>() - before["coins"].get<int>()};
    }
};

// One day more than the calendar has, so that day 13 shows it starting over with the 1000 of day
// 1.
TEST_F(RewardsPlayTest, ThirteenDaysOfRewardsPayTheCalendarOnceEach) {
    ArriveAtTitle();
    for (int day = 1; day <= 13; ++day) {
        const DayPrize paid = ClaimDay(day);
        const DayPrize& due = kCalendar[(day - 1) % 12];
        EXPECT_EQ(paid.money, due.money) << "day " << day;
        EXPECT_EQ(paid.coins, due.coins) << "day " << day;
        // The seventh row holds zeros, so the checks above only show that no money or coins were
        // paid. The prize itself has to be looked for in the saved cars.
        if (day == 7) {
            const Json cars = Do("read Cars")["record"];
            EXPECT_EQ(cars["selectedCar"], ToInt(CarName::ToyotaSupra2020)) << "the seventh day gives the car";
            // Two, so the prize was added to the car already owned and did not replace it.
            EXPECT_EQ(cars["ownedCars"].size(), 2);
        }

        // The next day is not due yet, and its tile counts down.
        Do("click DailyRewardeButton; wait CloseButton");
        // The tile of the following day, counted from zero: Day_1 after day 1, and Day_0 after day
        // 12. It must not be found under that name until it is due.
        EXPECT_FALSE(Try(fmt::format("wait Day_{} 0.5", day % 12)));
        Do("click CloseButton; wait DailyRewardeButton");

        // Days 3, 6, 9 and 12 end with a restart and the others run on, so the calendar is tried
        // both from the saved profile and within one session.
        if (day % 3 == 0) {
            Restart();
            // The clock moves before the title screen is reached, so the game arrives there with
            // the next day already due.
            Do(fmt::format("skip {}", kDay + 60));
            ArriveAtTitle();
        } else {
            // The title screen stays open here, and the step lets it take notice of the new time.
            Do(fmt::format("skip {}; step 1", kDay + 60));
        }
    }
    const Json state = State();
    EXPECT_EQ(state["faults"], 0);
    EXPECT_EQ(state["missing"], Json::array());
}

} // namespace
} // namespace fc

namespace fc {
namespace {

TEST_F(RewardsPlayTest, LeavingTheGameLeavesAReminderThatLeadsBackToTheCalendar) {
    ArriveAtTitle();
    ClaimDay(1);
    // Away for a day: the reminder is handed to the desktop as the window loses focus, and shows when it is due.
    Do(fmt::format("focus off; skip {}; step 1; focus on", kDay + 60));
    EXPECT_EQ(State()["popups"], Json::array()) << "the title screen offers the calendar at its next arrival";
    // Opening and leaving the challenges makes a new arrival at the title screen. This time the
    // calendar opens by itself, hence the wait for the second day's tile without a click on its
    // button.
    Do("click ChallengesButton; wait CloseButton; click CloseButton; wait Day_1");
    EXPECT_EQ(State()["popups"], Json::array({"DailyRewardPopup"}));
    // ClaimDay finds the popup open and claims in it. The second row of the calendar pays 1500.
    EXPECT_EQ(ClaimDay(2).money, 1500);
    // The same detour again, now ending at the plain title screen.
    Do("click ChallengesButton; wait CloseButton; click CloseButton; wait DailyRewardeButton");
    EXPECT_EQ(State()["popups"], Json::array()) << "the reminder is followed once";
}

TEST_F(RewardsPlayTest, DailyChallengesPayOnceAndRenewAfterADay) {
    // Today's set, with a paint job and a refill already done.
    Do(R"(write Challenges {"dailyChallenges":[
        {"challengeName":6,"numberDone":0,"numberToBeDone":1,"completed":0},
        {"challengeName":3,"numberDone":0,"numberToBeDone":1,"completed":0},
        {"challengeName":9,"numberDone":0,"numberToBeDone":3,"completed":0}],
        "changeColorNumber":1,"refillNumber":1,"smashToiletsNumber":2})");
    ArriveAtTitle();
    const int money = State()["money"];
    // The record still says completed 0, but the stored counter of 1 meets the 1 that is asked
    // for, so the prize can be claimed.
    Do("click ChallengesButton; wait ChallengeDaily_ChangeColor; click ChallengeDaily_ChangeColor; step 0.3");
    EXPECT_EQ(State()["money"], money + 20);
    EXPECT_FALSE(Try("wait ChallengeDaily_ChangeColor 0.5")) << "a prize is paid once";
    EXPECT_TRUE(Try("wait ChallengeDaily_RefillCar 0.5"));
    // The record holds two smashed toilets, yet the row shows its own numberDone of 0.
    EXPECT_EQ(TextOf("Progress"), "0/3") << "the toilets are counted, but only finished rides move what a row shows";
    Do("click CloseButton; wait ChallengesButton");

    // The refill prize is left unclaimed on purpose, to see what a day's passing does to it.
    Restart();
    Do(fmt::format("skip {}", kDay + 60));
    ArriveAtTitle();
    const Json record = Do("read Challenges")["record"];
    EXPECT_EQ(record["refillNumber"], 0) << "a new day counts afresh";
    EXPECT_EQ(record["dailyChallenges"].size(), 3);
    for (const Json& challenge : record["dailyChallenges"])
        EXPECT_EQ(challenge["completed"], 0) << "an unclaimed prize of the day before lapses";
    // Still only the one prize of 20: the lapsed refill was not paid out on the way.
    EXPECT_EQ(State()["money"], money + 20);
}

} // namespace
} // namespace fc

namespace fc {
namespace {

TEST_F(RewardsPlayTest, EachPopupFitsItsTextsAndLeavesByItsButtonOrTheBackKey) {
    ArriveAtTitle();
    const auto expectNoClipping = [this](std::string_view where) {
        const Json widgets = Do("ui")["widgets"];
        // An empty list would let the loop below pass without having looked at a single text.
        ASSERT_FALSE(widgets.empty());
        for (const Json& widget : widgets)
            EXPECT_FALSE(widget["clipped"].get<bool>()) << where << ": " << widget["name"] << " " << widget["text"];
    };
    // The title button that opens a popup, and a widget whose appearance proves that it is open.
    struct Visit {
        const char* button;
        const char* inside;
    };
    for (const Visit visit : {Visit{"DailyRewardeButton", "Day_0"}, Visit{"ChallengesButton", "LifetimeButton"}}) {
        Do(fmt::format("click {}; wait {}; step 0.5", visit.button, visit.inside));
        expectNoClipping(visit.button);
        // Only the challenges have a second tab, and its texts must fit as well.
        if (std::string_view(visit.inside) == "LifetimeButton") {
            Do("click LifetimeButton; step 0.5");
            expectNoClipping("the lifetime tab");
        }
        Do(fmt::format("click CloseButton; wait {}", visit.button));
        EXPECT_EQ(State()["popups"], Json::array());
        // The popup was just left by its button, so it is opened a second time to try the back
        // key.
        Do(fmt::format("click {}; wait CloseButton; key Escape down; key Escape up; wait {}", visit.button,
                       visit.button));
        EXPECT_EQ(State()["popups"], Json::array()) << "the back key leaves " << visit.button << "'s popup";
    }
}

} // namespace
} // namespace fc

namespace fc {
namespace {

TEST_F(RewardsPlayTest, AChallengeMetOnTheRoadIsAnnouncedAndClaimedAtTheTitle) {
    // Today: a wash to buy, among two others; the taxi is dirty.
    Do(R"(write Challenges {"dailyChallenges":[
        {"challengeName":5,"numberDone":0,"numberToBeDone":1,"completed":0},
        {"challengeName":4,"numberDone":0,"numberToBeDone":1,"completed":0},
        {"challengeName":8,"numberDone":0,"numberToBeDone":1,"completed":0}]})");
    Do(R"(write Cars {"selectedCar":16,"selectedLimousine":73,"ownedCars":[{"name":16,"selectedWheel":6,)"
       R"("damage":0,"fuel":1,"clean":0.8}]})");
    AtTitle();
    EnterCity(GameCities::Miami);
    // The first drive may ask for a choice of controls, which would cover the ride; if it does
    // not, the test goes straight on.
    if (Try("wait SteerLeft 3"))
        Do("click SteerLeft; wait SteeringWheelUI 10");
    ASSERT_TRUE(Do("autopilot wash 300")["reached"]);
    Do("wait BuyButton 5; click BuyButton");
    bool announced = false;
    for (int frame = 0; frame < 40 && !announced; ++frame) {
        // Do returns the answer of the last command, so the widgets are those seen after the step.
        // Looking every tenth of a second, for up to four seconds, catches a message that shows
        // only briefly.
        const Json widgets = Do("step 0.1; ui")["widgets"];
        for (const Json& widget : widgets)
            announced |= widget["text"].get<std::string>().find("SPOTLESS") != std::string::npos;
    }
    if (const char* folder = std::getenv("FARECREST_PICTURES"))
        Do(fmt::format("shot {}/Challenge-Met.png", folder));
    EXPECT_TRUE(announced) << "the HUD tells that the challenge is met";
    // Index 0 is the first challenge written above. Meeting it marks it completed at once, while
    // the money waits for the claim.
    EXPECT_EQ(Do("read Challenges")["record"]["dailyChallenges"][0]["completed"], 1);

    Do("step 6; click PauseButton; click GarageButton");
    AtTitle();
    // Read only now, after the wash has been paid for, so that the difference below is the prize
    // alone.
    const int money = State()["money"];
    Do("click ChallengesButton; click ChallengeDaily_CleanCar; step 0.5");
    EXPECT_EQ(State()["money"], money + 20);
    EXPECT_EQ(State()["faults"], 0);
}

} // namespace
} // namespace fc
