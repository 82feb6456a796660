/*
 * Follows the daily reward calendar and the queue of reminders by moving the wall clock and
 * reading what is due. A claim starts the wait for the next day and queues a reminder; when the
 * day is over, the reward's timer makes the next prize ready and sends one notice. That timer acts
 * only while the game runs, so each jump of the clock is followed by a short run or a restart. The
 * calendar's state survives a restart through the saved status, but the queue does not.
 */
#include "engine/core/WallClock.h"
#include "game/career/DailyRewardManager.h"
#include "game/career/NotificationManager.h"
#include "game/catalogue/CarName.h"
#include "game/core/state/GameStatusTracker.h"
#include "support/GameTest.h"

namespace fc {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class RemindersTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static NotificationManager& Queue() { return Game().NotificationManager(); }
    static DailyRewardManager& Reward() { return Game().DailyRewardManager(); }
    /// Hours until the reminder is due, or -1 when there is none.
    static double HoursUntil(const std::string& id) {
        // Times are in seconds, so a reminder due 86400 seconds from now reads as 24.
        const auto& pending = Queue().PendingNotifications();
        const auto found = pending.find(id);
        return found == pending.end() ? -1 : (found->second.Time - WallClock::Now()) / kHour;
    }
    // Keeps the order of the queue's container, on which comparisons with a whole list depend.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& [id, reminder] : Queue().PendingNotifications())
            ids.push_back(id);
        return ids;
    }
};

TEST_F(RemindersTest, TheCalendarMovesOnADayAtATimeAndStartsAgainAfterTwelve) {
    Reward().Init();
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim) << "a new player may claim day 1 at once";
    int ready = 0;
    // Added after Init, so day 1 being ready at once is not counted and the total equals the days
    // waited for.
    Reward().onDailyRewardReady.Add(&Game(), [&ready](const std::string&) { ++ready; });

    for (int day = 1; day <= 12; ++day) {
        Reward().PrizeWasClaimed();
        EXPECT_EQ(Status().DailyRewardStatus(), DayState::CurrentDay);
        // 23 hours and then 2 more fall on either side of the 24 hour wait.
        WallClock::Advance(23 * kHour);
        RunFor(1);
        EXPECT_EQ(Status().DailyRewardStatus(), DayState::CurrentDay) << "day " << day;
        WallClock::Advance(2 * kHour);
        // Two seconds cover several of the timer's half-second checks, so a repeated notice would
        // show in the count.
        RunFor(2);
        EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim) << "day " << day;
        EXPECT_EQ(ready, day) << "one notice a day, though the timer asks every half second";
    }
    // Twelve claimed days make one full round: the count is back at 0 and the iteration has gone
    // up by one.
    EXPECT_EQ(Status().DailyRewardClaimed(), 0);
    EXPECT_EQ(Status().DailyRewardIteration(), 1);

    // A missed day only waits: the calendar does not start again.
    Reward().PrizeWasClaimed();
    WallClock::Advance(3 * kDay);
    RunFor(1);
    EXPECT_EQ(Status().DailyRewardClaimed(), 1);
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim);
}

TEST_F(RemindersTest, AClaimLeavesOneReminderADayAheadThatSurvivesARestartOfTheTimer) {
    Reward().Init();
    Reward().PrizeWasClaimed();
    WallClock::Advance(5 * kHour);
    // Set by hand, so a second claim is possible only five hours after the first.
    Status().SetDailyRewardStatus(DayState::ReadyToClaim);
    Reward().PrizeWasClaimed();
    EXPECT_EQ(Ids(), std::vector<std::string>{"DAILY_REWARD"});
    // Counted from the first claim it would be 24 - 5 = 19.
    EXPECT_NEAR(HoursUntil("DAILY_REWARD"), 24, 0.01) << "counted from the later claim";
    EXPECT_EQ(Queue().PendingNotifications().at("DAILY_REWARD").Title, "YOUR DAILY REWARD IS READY");

    Status().SaveGameStatus(true);
    RestartGame(23 * kHour);
    Reward().Init();
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::CurrentDay);
    RestartGame(2 * kHour);
    Reward().Init();
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim) << "the day ended while the game was closed";
    EXPECT_TRUE(Queue().PendingNotifications().empty()) << "the queue lives in memory only";
}

TEST_F(RemindersTest, AShiftRemindsTwiceAndAFleetOnceForAll) {
    Queue().AddShiftEndedNotification(17);
    EXPECT_NEAR(HoursUntil("DRIVER_SHIFT_17"), 1, 0.01);
    EXPECT_NEAR(HoursUntil("DRIVER_SHIFT_17_S"), 6, 0.01);
    EXPECT_EQ(Queue().PendingNotifications().at("DRIVER_SHIFT_17").Title, "SHIFT FINISHED");

    // Three cars with two reminders each make 6, the most before they are merged.
    Queue().AddShiftEndedNotification(3);
    Queue().AddShiftEndedNotification(40);
    EXPECT_EQ(Ids().size(), 6u);
    Queue().AddShiftEndedNotification(5);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"MULTIPLE_SHIFTS_ENDED", "MULTIPLE_SHIFTS_ENDED_S"}))
        << "the fourth car's reminders join the fleet's";
    EXPECT_NEAR(HoursUntil("MULTIPLE_SHIFTS_ENDED_S"), 6, 0.01);

    // With the cars' own reminders gone, the count starts again.
    Queue().AddShiftEndedNotification(ToInt(CarName::AudiA8));
    // The fleet's two reminders stay and this car, whose number is 0, adds two of its own.
    EXPECT_EQ(Ids().size(), 4u);
    EXPECT_NEAR(HoursUntil("DRIVER_SHIFT_0"), 1, 0.01);
}

} // namespace
} // namespace fc
