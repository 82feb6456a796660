/*
 * Plays the daily and lifetime challenges inside a started game. Most daily tests put a known set
 * in place of the random draw, then change a counter or report a ride, fire the update event and
 * look at both the manager's live record and the one loaded back from storage. Time moves in two
 * ways: running the game lets its timers act, while advancing the wall clock or restarting after a
 * gap makes the day pass. Lifetime goals are measured from the career's totals and the cars
 * bought, and fire through an event of their own.
 */
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesManager.h"
#include "game/career/ChallengesPrizes.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/city/props/DynamicObject.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManager.h"
#include "services/Services.h"
#include "support/GameTest.h"

#include <set>

namespace fc {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

using enum ChallengesDailyEnum;

class ChallengesTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static ChallengesManager& Manager() { return Game().ChallengesManager(); }
    // This is the manager's own record and not a copy, so a counter written through it is what the
    // next update event reads.
    static DailyChallanges& Today() { return Manager().savedChallenges; }

    /// Today's set made of these, each aiming at `target`, and of others that are not met, to make three.
    static void SetToday(std::initializer_list<ChallengesDailyEnum> kinds, int target) {
        // The new record's counters start at their defaults, so nothing counted by an earlier case
        // carries over.
        DailyChallanges record;
        for (const ChallengesDailyEnum kind : kinds)
            record.dailyChallenges.push_back({kind, 0, target, ChallengeState::InProgress});
        // Fills the set up to three kinds without repeating one. For {RepairCar} it adds
        // CompletePrivateMissions and ChangeRims; for three given kinds it adds none. A single
        // given kind can rule out only one of these candidates, so two are still left.
        for (const ChallengesDailyEnum other : {CompletePrivateMissions, RepairCar, ChangeRims})
            if (record.dailyChallenges.size() < 3 && std::ranges::find(kinds, other) == kinds.end())
                record.dailyChallenges.push_back(
                    {other, 0, ChallengesPrizes::GetNumberToBeDoneEnd(other), ChallengeState::InProgress});
        Manager().SetChallengesSavedProperties(record);
        // Shows that the manager took the set as given. `kinds` must not be empty, as its first
        // entry is read here. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        ASSERT_EQ(Today().Find(*kinds.begin())->numberToBeDone, target);
    }
    // The kind must be in today's set, since the result of Find is used without a check.
    static ChallengeState StateOf(ChallengesDailyEnum kind) { return Today().Find(kind)->completed; }
    // Searches the career's list by name and throws when the name is missing, which ends the test
    // with a failure.
    static const ChallengeLifetimeProperties& Lifetime(ChallengesLifetimeEnum name) {
        for (const ChallengeLifetimeProperties& entry : Status().GetLifetimeChallenges().lifetimeChallenges)
            if (entry.challengeName == name)
                return entry;
        throw std::runtime_error("no such lifetime challenge");
    }
    // Reads the record from storage, so a test can tell what was saved from what is only in
    // memory. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    static DailyChallanges Saved() {
        DailyChallanges record;
        EXPECT_TRUE(LoadRecord("/Challenges", record));
        return record;
    }
};

TEST_F(ChallengesTest, EachDayDrawsThreeDifferentKindsWithTargetsFromTheTable) {
    EXPECT_EQ(Saved().dailyChallenges.size(), 3u) << "a first run draws a set and saves it at once";
    EXPECT_FALSE(Manager().savedChallengesTimeManager) << "the day's timer starts a tenth of a second later";
    RunFor(0.2f);
    ASSERT_TRUE(Manager().savedChallengesTimeManager);
    // Only hours and minutes are compared, because some seconds of the day have already gone.
    EXPECT_EQ(Manager().savedChallengesTimeManager->GetRemainingTime().substr(0, 5), "23:59");

    // A copy of the generator: if the draw below took a number from the shared one, the two would
    // no longer give the same next value.
    Rng dice = Random();
    Manager().GenerateDailyChallenges("DailyChallengesTime");
    EXPECT_EQ(Random().Next(), dice.Next()) << "a draw leaves the game's dice, and so its traffic, alone";

    std::set<ChallengesDailyEnum> seen;
    for (int day = 0; day < 300; ++day) {
        // Moves the clock one second and not a whole day, so the 300 rounds are 300 draws at
        // different times within five minutes.
        WallClock::Advance(1);
        Manager().GenerateDailyChallenges("DailyChallengesTime");
        std::set<ChallengesDailyEnum> kinds;
        for (const ChallengeDailyProperties& challenge : Manager().GetDailyChallanges()) {
            kinds.insert(challenge.challengeName);
            // Relies on the order of the enum: kinds up to CompletePrivateMissions aim at 10 to
            // 20, SmashToilet at exactly 3 and the rest at 1. A kind inserted before that point
            // would be expected to have the large target.
            const bool counted = challenge.challengeName <= CompletePrivateMissions;
            const auto [low, high] = counted                                  ? std::pair{10, 20}
                                     : challenge.challengeName == SmashToilet ? std::pair{3, 3}
                                                                              : std::pair{1, 1};
            EXPECT_GE(challenge.numberToBeDone, low);
            EXPECT_LE(challenge.numberToBeDone, high);
            EXPECT_EQ(challenge.completed, ChallengeState::InProgress);
        }
        // The set drops repeats, so a day with one kind drawn twice would leave only 2 here.
        EXPECT_EQ(kinds.size(), 3u);
        seen.insert(kinds.begin(), kinds.end());
    }
    // With three of ten kinds drawn evenly, one kind stays away for all 300 draws with a chance of
    // 0.7 to the power of 300, so a missing kind means it cannot be drawn.
    EXPECT_EQ(seen.size(), 10u);
    RunFor(1);

    // A set that the game could not have drawn gives way to a fresh one.
    DailyChallanges impossible;
    // RefillCar appears twice and the first has a target of 0. The check for targets of at least 1
    // after the restart would therefore fail if this set were kept.
    impossible.dailyChallenges = {{RefillCar, 0, 0, ChallengeState::InProgress},
                                  {RefillCar, 0, 1, ChallengeState::InProgress},
                                  {ChangeRims, 0, 1, ChallengeState::InProgress}};
    ASSERT_TRUE(SaveRecord("/Challenges", impossible));
    RestartGame();
    EXPECT_EQ(Manager().GetDailyChallanges().size(), 3u);
    for (const ChallengeDailyProperties& challenge : Manager().GetDailyChallanges())
        EXPECT_GE(challenge.numberToBeDone, 1);
    // The timer starts a little after the set is drawn, so the count below waits for it.
    RunFor(1);
    int timers = 0;
    for (const TimeManager* timer : Game().Owner().GetComponentsInChildren<TimeManager>())
        timers += timer->Owner().Name().starts_with("DailyChallengesTime");
    EXPECT_EQ(timers, 1) << "each new day replaces the timer of the one before";
}

TEST_F(ChallengesTest, AChallengeIsMetWhenItsCounterReachesTheTarget) {
    struct Case {
        ChallengesDailyEnum kind;
        int target;
        // Writes a value straight into the counter that belongs to the kind, as the game would
        // after the deed.
        std::function<void(DailyChallanges&, float)> count;
    };
    // Builds such a function from a pointer to an int member. The value is cut to a whole number,
    // which is why the distance, the one counter with a fraction, has its own lambda below.
    const auto counter = [](auto field) {
        return [field](DailyChallanges& record, float value) { record.*field = static_cast<int>(value); };
    };
    const Case cases[] = {
        {DriveDistance, 15, [](DailyChallanges& record, float km) { record.kmDriveNumber = km; }},
        {CompleteTaxiMissions, 12, counter(&DailyChallanges::taxiMissionNumber)},
        {CompletePrivateMissions, 12, counter(&DailyChallanges::privateMissionNumber)},
        {RefillCar, 1, counter(&DailyChallanges::refillNumber)},
        {RepairCar, 1, counter(&DailyChallanges::repairNumber)},
        {CleanCar, 1, counter(&DailyChallanges::washNumber)},
        {ChangeColor, 1, counter(&DailyChallanges::changeColorNumber)},
        {ChangeRims, 1, counter(&DailyChallanges::changeRimsNumber)},
        {ChangeLicensePlate, 1, counter(&DailyChallanges::changeLicensePlateNumber)},
        {SmashToilet, 3, counter(&DailyChallanges::smashToiletsNumber)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.kind));
        // A fresh set for each case, so every kind starts in progress and with no progress made.
        SetToday({each.kind}, each.target);
        // One step below the target: 12 gives 11, 3 gives 2, and 1 gives 0, where the event fires
        // with nothing counted. The distance stops at 14.99 of 15, so rounding up would show as a
        // challenge met too early.
        const float justShort = each.kind == DriveDistance ? 14.99f : static_cast<float>(each.target - 1);
        each.count(Today(), justShort);
        ChallengesManager::TriggerDailyChallengesUpdateEvent();
        EXPECT_EQ(StateOf(each.kind), ChallengeState::InProgress);
        EXPECT_FLOAT_EQ(Today().Find(each.kind)->numberDone, 0) << "only a finished ride moves the progress";
        EXPECT_FLOAT_EQ(Saved().Counter(each.kind), justShort) << "the count is saved as soon as it is known";

        each.count(Today(), static_cast<float>(each.target));
        ChallengesManager::TriggerDailyChallengesUpdateEvent();
        EXPECT_EQ(StateOf(each.kind), ChallengeState::ReadyToClaim);
        EXPECT_EQ(Saved().Find(each.kind)->completed, ChallengeState::ReadyToClaim);
    }
}

TEST_F(ChallengesTest, ARideCountsItsKilometresAndItsKind) {
    SetToday({DriveDistance, CompleteTaxiMissions, CompletePrivateMissions}, 10);
    // Nine taxi rides of 1.25 km make 11.25 km, and the private ride of 0.5 km brings 11.75. That
    // passes the distance target of 10, while taxi rides stand at 9 and private ones at 1.
    for (int ride = 0; ride < 9; ++ride)
        Manager().CountCompletedRide(1.25f, false);
    Manager().CountCompletedRide(0.5f, true);
    EXPECT_FLOAT_EQ(Today().Find(DriveDistance)->numberDone, 11.75f);
    EXPECT_EQ(StateOf(DriveDistance), ChallengeState::ReadyToClaim);
    EXPECT_FLOAT_EQ(Today().Find(CompleteTaxiMissions)->numberDone, 9);
    EXPECT_FLOAT_EQ(Today().Find(CompletePrivateMissions)->numberDone, 1);
    // The tenth taxi ride meets the target exactly. The private count must stay at 1, as each ride
    // counts for one kind only.
    Manager().CountCompletedRide(2, false);
    EXPECT_EQ(StateOf(CompleteTaxiMissions), ChallengeState::ReadyToClaim);
    EXPECT_EQ(StateOf(CompletePrivateMissions), ChallengeState::InProgress);
    EXPECT_EQ(Saved().taxiMissionNumber, 10);
}

TEST_F(ChallengesTest, EachToiletKnockedOverCountsOnce) {
    SetToday({SmashToilet}, 3);
    // The lamp post is hit as hard as the toilets but must not count, so three hits give 2, one
    // short of the target.
    for (const char* prop : {"Props/Toilet", "Props/LampPost", "Props/Toilet"}) {
        GameObject* object = Instantiate(prop);
        RunFrames();
        object->Require<DynamicObject>().Hit(10);
    }
    EXPECT_EQ(Saved().smashToiletsNumber, 2);
    EXPECT_FLOAT_EQ(Today().Find(SmashToilet)->numberDone, 0) << "the count, not the progress, goes up";
    EXPECT_EQ(StateOf(SmashToilet), ChallengeState::InProgress);
}

TEST_F(ChallengesTest, OnlyAReadyChallengeCanBeClaimedAndNoneGoesBack) {
    // The third place is filled by CompletePrivateMissions, so SmashToilet is certain not to be
    // among today's kinds.
    SetToday({ChangeColor, RefillCar}, 1);
    EXPECT_FALSE(Manager().ChangeDailyChallangeState(ChangeColor, ChallengeState::Claimed)) << "not yet met";
    EXPECT_FALSE(Manager().ChangeDailyChallangeState(SmashToilet, ChallengeState::Claimed)) << "not today's";

    Today().changeColorNumber = 1;
    ChallengesManager::TriggerDailyChallengesUpdateEvent();
    Today().changeColorNumber = 2;
    ChallengesManager::TriggerDailyChallengesUpdateEvent();
    EXPECT_EQ(StateOf(ChangeColor), ChallengeState::ReadyToClaim) << "a second paint job changes only the counter";
    EXPECT_EQ(Saved().changeColorNumber, 2);

    // States move forward only, from InProgress to ReadyToClaim to Claimed, and the result tells
    // whether the step was taken. A second claim has to return false, or a caller could pay the
    // prize twice.
    EXPECT_TRUE(Manager().ChangeDailyChallangeState(ChangeColor, ChallengeState::Claimed));
    EXPECT_FALSE(Manager().ChangeDailyChallangeState(ChangeColor, ChallengeState::Claimed)) << "claimed once";
    EXPECT_FALSE(Manager().ChangeDailyChallangeState(ChangeColor, ChallengeState::InProgress));
    EXPECT_EQ(Saved().Find(ChangeColor)->completed, ChallengeState::Claimed);
    EXPECT_EQ(StateOf(RefillCar), ChallengeState::InProgress);
}

TEST_F(ChallengesTest, ADayLaterANewSetIsDrawnAndUnclaimedPrizesLapse) {
    // Lets the day's timer start before the drawn set is replaced by a known one.
    RunFor(0.2f);
    SetToday({RefillCar, ChangeRims, CleanCar}, 1);
    Today().refillNumber = 1;
    ChallengesManager::TriggerDailyChallengesUpdateEvent();

    RestartGame(10 * kHour);
    EXPECT_EQ(StateOf(RefillCar), ChallengeState::ReadyToClaim) << "the day goes on while the game is closed";

    // The gaps add up: 10 and 20 hours are 30 since the draw, past the 24 of a day. A day counted
    // anew from each start would not have ended yet.
    RestartGame(20 * kHour);
    // The old set was saved with a count of 1, so 0 can only come from a new record.
    EXPECT_EQ(Today().refillNumber, 0) << "the set is drawn afresh during start-up";
    for (const ChallengeDailyProperties& challenge : Manager().GetDailyChallanges())
        EXPECT_EQ(challenge.completed, ChallengeState::InProgress);

    // The next day also ends while the game runs.
    RunFor(0.2f);
    // A mark on the current set: the count goes back to 0 only if a new set replaces this one.
    Today().refillNumber = 5;
    WallClock::Advance(kDay);
    // Moving the clock alone changes nothing; the timer has to run to see that the day is over.
    RunFor(1);
    EXPECT_EQ(Today().refillNumber, 0);
    ASSERT_TRUE(Manager().savedChallengesTimeManager);
    // The timer of the new day starts again from a full 24 hours.
    EXPECT_EQ(Manager().savedChallengesTimeManager->GetRemainingTime().substr(0, 5), "23:59");
}

TEST_F(ChallengesTest, LifetimeGoalsFollowTheCareerAndTheGarage) {
    // Each of these goals is to own all the cars of one category, so its target has to equal the
    // number of cars the catalogue lists there. Adding a car must raise the goal with it.
    const std::pair<ChallengesLifetimeEnum, CarCategory> collectors[] = {
        {ChallengesLifetimeEnum::CarCollector, CarCategory::Regular},
        {ChallengesLifetimeEnum::SUVManiac, CarCategory::SUV},
        {ChallengesLifetimeEnum::PerformanceAddict, CarCategory::Performance},
        {ChallengesLifetimeEnum::LuxuryBoss, CarCategory::Luxury},
        {ChallengesLifetimeEnum::SupercarSuperstar, CarCategory::Supercar},
        {ChallengesLifetimeEnum::KingOfEverything, CarCategory::Hypercar}};
    for (const auto& [name, category] : collectors)
        EXPECT_EQ(ChallengesPrizes::GetNumberToBeDone(name), CarDefaults::GetNrOfCarsFromCategory(category));
    EXPECT_EQ(ChallengesPrizes::GetChallengePrize(ChallengesLifetimeEnum::UltimateDriver), 100000);
    EXPECT_EQ(ChallengesPrizes::GetChallengePrize(ChallengesLifetimeEnum::AspiringDriver), 1000);

    // The distance stays just short of its goal. The 60 taxi and 40 private missions are added
    // together, which makes the 100 that AspiringDriver shows further down.
    Status().SetDistanceTraveled(499.9f);
    Status().SetTaxiMissionsDone(60);
    Status().SetPrivateMissionsDone(40);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
    EXPECT_EQ(Lifetime(ChallengesLifetimeEnum::ParttimeDriver).completed, ChallengeState::InProgress);
    EXPECT_FLOAT_EQ(Lifetime(ChallengesLifetimeEnum::ParttimeDriver).numberDone, 499.9f);
    EXPECT_EQ(Lifetime(ChallengesLifetimeEnum::AspiringDriver).completed, ChallengeState::ReadyToClaim);
    // The achievement comes when the goal is met, before the prize is claimed.
    EXPECT_TRUE(services::Get().gameServices->HasAchievement("AspiringDriver"));

    // Every SUV of the catalogue makes the maniac.
    for (const CarCharacteristics& car : CarDefaults::CharacteristicsEnumerable())
        if (car.category == CarCategory::SUV)
            CarDealer::BuyCar(car.carName, false);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
    EXPECT_EQ(Lifetime(ChallengesLifetimeEnum::SUVManiac).completed, ChallengeState::ReadyToClaim);

    Status().ChangeLifetimeChallangeState(ChallengesLifetimeEnum::AspiringDriver, ChallengeState::Claimed);
    // The missions would now add up to 90 + 40 = 130. A claimed goal keeps the 100 it had, which
    // the check after the restart relies on.
    Status().SetTaxiMissionsDone(90);
    // Claim and totals have to be saved first, as the restart reads them back from storage.
    Status().SaveGameStatus(false);
    RestartGame();
    EXPECT_EQ(Lifetime(ChallengesLifetimeEnum::AspiringDriver).completed, ChallengeState::Claimed);
    EXPECT_FLOAT_EQ(Lifetime(ChallengesLifetimeEnum::AspiringDriver).numberDone, 100) << "no longer measured";
    EXPECT_EQ(Lifetime(ChallengesLifetimeEnum::SUVManiac).completed, ChallengeState::ReadyToClaim);
}

} // namespace
} // namespace fc
