/*
 * Checks countdowns that go on by the wall clock across restarts, a counter that runs on frames,
 * and the saved forms of times. Timers are found by name: asking for a name that exists returns
 * the running timer, and after a restart the same request takes up the saved countdown. The
 * callback is handed over again with each request, and expiries counts its calls.
 */
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/CounterClass.h"
#include "game/core/time/SavedTime.h"
#include "game/core/time/TimeManagerWrapper.h"
#include "support/GameTest.h"

namespace fc {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class TimersTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    TimeManager& MakeTimer(double seconds, bool autodestroy) {
        const auto count = [this](const std::string&) { ++expiries; };
        return Game().TimeManagerWrapper().CreateNewTimeManager("Egg", seconds, count, true, autodestroy, false);
    }

    int expiries = 0;
};

TEST_F(TimersTest, ATimerRunsOnWhileTheGameIsClosed) {
    EXPECT_EQ(MakeTimer(kDay, true).GetRemainingTime(), "23:59:59");
    // The 5 seconds are ignored because the name is already taken; otherwise the timer would be
    // over long before the restart.
    EXPECT_EQ(&MakeTimer(5, true), &MakeTimer(kDay, true));

    // 86400 - 36030.5 leaves 50369.5 s, shown as 13:59:29 with the half second cut.
    RestartGame(10 * kHour + 30.5);
    EXPECT_EQ(MakeTimer(kDay, true).GetRemainingTime(), "13:59:29");
    EXPECT_EQ(expiries, 0);

    // Thirty hours have now passed in all, so the callback runs within the request itself, once,
    // and the timer removes itself in the frames after.
    RestartGame(20 * kHour);
    const Ref<TimeManager> timer = MakeTimer(kDay, true);
    EXPECT_EQ(expiries, 1);
    RunFor(2);
    EXPECT_EQ(expiries, 1);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder("Egg"));

    const auto never = [](const std::string&) {};
    EXPECT_EQ(
        Game().TimeManagerWrapper().CreateNewTimeManager("Long", 2 * kDay, never, true, true, false).GetRemainingTime(),
        "23:59:59")
        << "whole days are not shown";
}

TEST_F(TimersTest, ASuccessorCanTakeTheNameOfATimerThatHasJustEnded) {
    MakeTimer(60, true).TimeExipre(true);
    // No frame runs between the end of the first timer and this request, so the old one may not
    // have been cleared away yet.
    MakeTimer(2, true);
    RunFor(3);
    EXPECT_EQ(expiries, 1);
}

TEST_F(TimersTest, ARestartReplacesTheCountdown) {
    TimeManager& timer = MakeTimer(60, false);
    for (int restart = 0; restart < 3; ++restart) {
        timer.SaveTime("Egg");
        timer.InitWriteInSave(false);
    }
    WallClock::Advance(-kDay);
    RunFor(2);
    EXPECT_EQ(expiries, 0) << "a clock turned back expires nothing";

    // Net of the step back, the clock is a day ahead and the 60 s are over. A timer that is not
    // destroyed fires again and again, about ten times in 5 s. Countdowns piled up by the three
    // restarts would give far more.
    WallClock::Advance(2 * kDay);
    RunFor(5);
    EXPECT_NEAR(expiries, 10, 1);
}

TEST_F(TimersTest, ACounterFiresAtOnceAndThenEveryInterval) {
    auto& counter = GameObject::Create("Counter").AddComponent<CounterClass>().Initialize(0.49f);
    std::vector<int> frames;
    // The frame runs after the check, so entry 0 is asked before any time has passed. At 60 frames
    // a second 29 frames make 0.483 s and 30 make 0.5 s, so 0.49 stays clear of rounding at either
    // side.
    for (int frame = 0; frame < 70; ++frame, RunFrames())
        if (counter.TimeHasPassed())
            frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector{0, 30, 60}));
}

TEST(SavedTimeTest, MomentsAndDurationsHaveTheirSavedForms) {
    EXPECT_EQ(ToTicks(DateTime{0}), 621'355'968'000'000'000);
    const DateTime moment{1'800'000'000.25};
    EXPECT_EQ(ParseSerial(FormatSerial(moment)), moment);
    // Refused are no digits, trailing letters, a number too large for 64 bits and a negative one.
    for (const char* text : {"", "12x", "99999999999999999999", "-1"})
        EXPECT_EQ(ParseSerial(text), std::nullopt) << text;
    EXPECT_EQ(FormatDuration(kDay), "1.00:00:00");
    // Days and fractions appear only when there are some, the fraction then with seven digits.
    EXPECT_EQ(FormatDuration(-61.5), "-00:01:01.5000000");
}

} // namespace

} // namespace fc
