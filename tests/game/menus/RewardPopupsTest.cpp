/*
 * Plays the challenges and daily reward popups through simulated taps and checks the money, coins,
 * car and saved records that result. The fixture brings a running game to the title screen before
 * the test body starts. The tests then write a state into the status object or a manager, raise an
 * update event where challenges are concerned, open a popup by its button and compare what it
 * shows with what was written. The static helpers look managers and popups up at each call, so
 * they hold nothing across a restart.
 */
#include "engine/core/WallClock.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/DailyRewardManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarPrices.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManager.h"
#include "game/menus/ChallengeScript.h"
#include "game/menus/ChallengesPopup.h"
#include "game/menus/DailyButtonScript.h"
#include "game/menus/DailyRewardPopup.h"
#include "game/outreach/OutreachTest.h"

namespace fc {
namespace {

// In seconds, 86,400 in all, the unit WallClock::Advance is given below.
constexpr double kDay = 24 * 60 * 60;

using enum ChallengesDailyEnum;

class RewardPopupsTest : public OutreachTest {
protected:
    // Kept apart from Start so that a test which restarts the engine can run the same steps again.
    void SetUp() override { Start(); }

    /// On the title screen, which starts the daily reward's day.
    void Start() {
        StartGame();
        Status().SetRateSeen(true);
        Game().CompanyManager().CompanyCreated();
        Game().AssetsLoader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        // A failed assertion leaves only this helper. From SetUp that skips the test body, but a
        // test that calls Start itself runs on.
        ASSERT_TRUE(WaitFor("ChallengesButton"));
    }

    void Open(PopupNames popup) {
        // Anything but ChallengesPopup falls to the daily reward button, so the helper serves
        // these two popups alone. The strings are object names and must match the scene letter for
        // letter.
        Click(popup == PopupNames::ChallengesPopup ? "ChallengesButton" : "DailyRewardeButton");
        ASSERT_TRUE(WaitFor("CloseButton"));
    }
    static ChallengesManager& Manager() { return Game().ChallengesManager(); }
    // Both accessors dereference what they find, so the popup has to be open when they are called.
    static ChallengesPopup& Challenges() { return *GameObject::FindComponent<ChallengesPopup>(); }
    static DailyRewardPopup& Calendar() { return *GameObject::FindComponent<DailyRewardPopup>(); }

    /// Today: a paint job done, a refill not yet, two toilets of three.
    static void PaintedToday() {
        DailyChallanges record;
        for (const auto& [kind, target] : {std::pair{ChangeColor, 1}, {RefillCar, 1}, {SmashToilet, 3}})
            record.dailyChallenges.push_back({kind, 0, target, ChallengeState::InProgress});
        // The entries above start with a progress of 0, and these counters say what was done: one
        // paint job meets its target of 1, two toilets fall short of 3, and the untouched refill
        // counter leaves that challenge open.
        record.changeColorNumber = 1;
        record.smashToiletsNumber = 2;
        // Saved before the event is raised, so that the update works on this record and not on the
        // one drawn at the start.
        Manager().SetChallengesSavedProperties(record);
        ChallengesManager::TriggerDailyChallengesUpdateEvent();
    }
    /// The names of the rows on show.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // The holder also keeps the inactive template the rows are made from, so inactive children
        // are skipped.
        for (GameObject* row : Challenges().challengesHolder->Children())
            if (row->IsActive())
                rows.push_back(row->Name());
        return rows;
    }
    // An empty reference counts as not shown.
    static bool Shown(const Ref<GameObject>& object) { return object && object->IsActive(); }
    static std::string Countdown() { return Challenges().remainingTimeDailyChallenges->text; }
};

TEST_F(RewardPopupsTest, AChallengeThatIsMetPaysItsPrizeOnce) {
    PaintedToday();
    // Both totals are read before the tap, because the prize of 20 must reach the money in hand
    // and the all-time sum alike.
    const int money = Status().TotalMoney();
    const int allTime = Status().AllTimeMoney();
    Open(PopupNames::ChallengesPopup);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ChallengeDaily_ChangeColor", "ChallengeDaily_RefillCar",
                                                "ChallengeDaily_SmashToilet"}));
    EXPECT_TRUE(Shown(Challenges().dailyButtonNotificationImage));
    EXPECT_FALSE(Shown(Challenges().lifetimeButtonNotificationImage));
    EXPECT_FALSE(PressablePoint("ChallengeDaily_RefillCar")) << "a row in progress takes no tap";

    Click("ChallengeDaily_ChangeColor");
    RunFrames();
    EXPECT_EQ(Status().TotalMoney(), money + 20);
    EXPECT_EQ(Status().AllTimeMoney(), allTime + 20);
    EXPECT_FALSE(PressablePoint("ChallengeDaily_ChangeColor")) << "the rebuilt row is claimed";
    EXPECT_FALSE(Shown(Challenges().dailyButtonNotificationImage));
    // Claiming rebuilds the list. Had the old rows stayed behind, the count would be 7 and not 4.
    EXPECT_EQ(Challenges().challengesHolder->ChildCount(), 4) << "the template and three rows";

    // After the restart the values can come only from storage, not from what the running game
    // still remembered.
    RestartGame();
    EXPECT_EQ(Status().TotalMoney(), money + 20) << "both records were saved";
    EXPECT_EQ(Manager().savedChallenges.Find(ChangeColor)->completed, ChallengeState::Claimed);
}

TEST_F(RewardPopupsTest, TheProgressOfAChallengeIsShownRounded) {
    // The entries hold the progress and the record holds counters beside it. A drive of 11.75
    // shows as 12 and rides at 2.4 as 2, while the toilet row keeps its entry's 0 although the
    // counter says 2.
    DailyChallanges record;
    record.dailyChallenges = {{DriveDistance, 11.75f, 15, ChallengeState::InProgress},
                              {CompleteTaxiMissions, 2.4f, 12, ChallengeState::InProgress},
                              {SmashToilet, 0, 3, ChallengeState::InProgress}};
    record.kmDriveNumber = 11.75f;
    record.taxiMissionNumber = 2;
    record.smashToiletsNumber = 2;
    Manager().SetChallengesSavedProperties(record);
    ChallengesManager::TriggerDailyChallengesUpdateEvent();
    // The lifetime row rounds in the same way: 99.6 of 500 reads "100/500".
    Status().SetDistanceTraveled(99.6f);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
    Open(PopupNames::ChallengesPopup);
    const auto stats = [](const char* row) {
        const GameObject* shown = GameObject::Find(row);
        // A missing row gives a text that fails the comparison readably instead of a null
        // dereference.
        return shown ? shown->Require<ChallengeScript>().statsText->text : std::string("no row");
    };
    EXPECT_EQ(stats("ChallengeDaily_DriveDistance"), "12/15");
    EXPECT_EQ(stats("ChallengeDaily_CompleteTaxiMissions"), "2/12");
    EXPECT_EQ(stats("ChallengeDaily_SmashToilet"), "0/3") << "only the rides move what the row shows";
    Click("LifetimeButton");
    EXPECT_EQ(stats("ChallengeLifetime_ParttimeDriver"), "100/500");
}

TEST_F(RewardPopupsTest, TheLifetimeTabListsTwelveGoalsFromTheTop) {
    // The first lifetime goal asks for 500, so 600 meets it and leaves a prize to claim.
    Status().SetDistanceTraveled(600);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
    Open(PopupNames::ChallengesPopup);
    EXPECT_TRUE(Shown(Challenges().lifetimeButtonNotificationImage));
    // Scrolled to the bottom on purpose: only then does the 1 read after the switch prove that
    // changing tabs moves the list back up.
    Challenges().scrollBar->SetNormalizedPosition(0);
    RunFrames();
    Click("LifetimeButton");
    EXPECT_FALSE(Challenges().DailyTabIsActive());
    EXPECT_EQ(Rows().size(), 12u);
    EXPECT_EQ(Rows().front(), "ChallengeLifetime_ParttimeDriver");
    RunFrames();
    EXPECT_FLOAT_EQ(Challenges().scrollBar->NormalizedPosition(), 1) << "at the top";

    const int money = Status().TotalMoney();
    Click("ChallengeLifetime_ParttimeDriver");
    EXPECT_EQ(Status().TotalMoney(), money + 1000);
    EXPECT_FALSE(Shown(Challenges().lifetimeButtonNotificationImage));
    EXPECT_FALSE(PressablePoint("ChallengeLifetime_ParttimeDriver"));
}

TEST_F(RewardPopupsTest, TheCountdownShowsTheDayAndANewDayReplacesTheRows) {
    Open(PopupNames::ChallengesPopup);
    // Hours and minutes alone are compared, so the seconds that pass while the popup opens don't
    // matter.
    EXPECT_EQ(Countdown().substr(0, 5), "23:59");

    // Between one day's timer and the next there is none.
    Destroy(Manager().savedChallengesTimeManager.Get());
    // Gives the popup time to refresh its text, which doesn't change in the same instant as the
    // timer.
    RunFor(0.4f);
    EXPECT_EQ(Countdown(), "00:00:00");

    // Puts three known rows up first, so that the new draw has something to replace.
    PaintedToday();
    Manager().GenerateDailyChallenges("DailyChallengesTime");
    RunFor(0.4f);
    EXPECT_EQ(Countdown().substr(0, 5), "23:59");
    std::vector<std::string> drawn;
    // The draw isn't known beforehand, so the expected names are built from the manager's own
    // list. The comparison covers their order too.
    for (const ChallengeDailyProperties& challenge : Manager().GetDailyChallanges())
        drawn.push_back("ChallengeDaily_" + EnumName(challenge.challengeName));
    EXPECT_EQ(Rows(), drawn);
}

TEST_F(RewardPopupsTest, TheSeventhDayGivesTheCarOrItsWorthInCoins) {
    constexpr CarName kPrizeCar = CarName::ToyotaSupra2020;
    // The order matters: the first pass wins the car, and that is what makes it owned in the
    // second.
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "new");
        // Six days claimed make the seventh the next one. Tiles count from 0, so its name is
        // Day_6.
        Status().SetDailyRewardClaimed(6);
        Status().SetDailyRewardStatus(DayState::ReadyToClaim);
        const int coins = Status().TotalCoins();
        const int allTimeCoins = Status().AllTimeCoins();
        Open(PopupNames::DailyRewardPopup);
        Click("Day_6");
        EXPECT_TRUE(CarDealer::IsCarOwned(kPrizeCar));
        EXPECT_EQ(CarDealer::SelectedCar(), kPrizeCar);
        // A new car adds no coins, while one already owned pays a seventh of its price.
        EXPECT_EQ(Status().TotalCoins(), coins + (owned ? CarPrices::GetCarPrice(kPrizeCar) / 7 : 0));
        EXPECT_EQ(Status().AllTimeCoins(), allTimeCoins) << "the car's worth is no earning";
        EXPECT_EQ(Status().DailyRewardClaimed(), 7);
        Click("CloseButton");
        // The next pass opens the popup from the title screen, so its button has to be back first.
        ASSERT_TRUE(WaitFor("DailyRewardeButton"));
    }
}

TEST_F(RewardPopupsTest, RemotePrizesChangeTheDaysButNotWhichDayGivesTheCar) {
    // An id is the index of a tile: id 7 fills Day_7, id 1 empties Day_1, and the 500 credits for
    // id 6 are ignored because Day_6 is the car's.
    server.Serve("/config", R"({"daily_rewards": [{"id":1,"credits":0,"coins":0},{"id":6,"credits":500},
                                                  {"id":7,"credits":12000,"coins":600}]})");
    // The address is set before the restart, and the log line is awaited before the popup opens,
    // so that the tiles are built from the served prizes.
    Configure({{"remote_config_url", server.Url("/config")}});
    RestartEngine();
    Start();
    AwaitLog("Remote data loaded");
    Status().SetDailyRewardClaimed(1);
    Open(PopupNames::DailyRewardPopup);
    const std::vector<DailyButtonScript*> tiles = [] {
        std::vector<DailyButtonScript*> found;
        for (int day = 0; day < 12; ++day)
            found.push_back(GameObject::Find("Day_" + std::to_string(day))->GetComponent<DailyButtonScript>());
        return found;
    }();
    EXPECT_EQ(tiles[7]->GetPrizeValue().dollars, 12000);
    EXPECT_EQ(tiles[7]->GetPrizeValue().coins, 600);
    EXPECT_EQ(tiles[6]->GetPrizeValue().dollars, 0) << "the car day keeps its car";

    const int money = Status().TotalMoney();
    Click("Day_1");
    EXPECT_EQ(Status().TotalMoney(), money);
    EXPECT_FALSE(CarDealer::IsCarOwned(CarName::ToyotaSupra2020)) << "a day set to nothing gives nothing";
}

TEST_F(RewardPopupsTest, TheEndOfTheDayMakesTheCountingTileClaimable) {
    // Stands for the claim of Day_0, which leaves Day_1 counting down to the next day.
    Game().DailyRewardManager().PrizeWasClaimed();
    Open(PopupNames::DailyRewardPopup);
    RunFor(0.5f);
    ASSERT_TRUE(Calendar().CurrentDay());
    EXPECT_EQ(Calendar().CurrentDay()->GetState(), DayState::CurrentDay);
    EXPECT_EQ(Calendar().CurrentDay()->timeText->text.substr(0, 5), "23:59");
    EXPECT_FALSE(PressablePoint("Day_1"));
    EXPECT_FALSE(PressablePoint("Day_0")) << "a day claimed";
    EXPECT_FALSE(PressablePoint("Day_2")) << "a day to come";

    // Moves the clock past the 23:59 still left without waiting for it. The open popup has to
    // notice the new day by itself.
    WallClock::Advance(kDay);
    EXPECT_TRUE(WaitFor("Day_1", 2));
    const int money = Status().TotalMoney();
    Click("Day_1");
    EXPECT_EQ(Status().TotalMoney(), money + 1500);
}

} // namespace
} // namespace fc
