/*
 * Feeds raw pointer and key events to Input and checks what the game sees frame by frame. Posted
 * events take effect when a frame runs, so each test posts first, runs frames, and then reads the
 * touches or keys.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

using InputTest = EngineTest;
using Action = PointerEvent::Action;

TEST_F(InputTest, ATapShorterThanAFrameIsSeenToBeginAndToEnd) {
    Input::Post(PointerEvent{Action::Down, kMouseDevice, {10, 10}});
    Input::Post(PointerEvent{Action::Up, kMouseDevice, {10, 10}});
    // Down and Up arrive before the same frame, yet the phases must be spread over two, or the
    // game would miss the press.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndReportTheirMovement) {
    Input::Post(PointerEvent{Action::Down, 70, {0, 0}});
    Input::Post(PointerEvent{Action::Down, 71, {500, 0}});
    Input::Post(PointerEvent{Action::Up, 70, {0, 0}});
    RunFrames(3);
    Input::Post(PointerEvent{Action::Down, 72, {900, 0}});
    Input::Post(PointerEvent{Action::Move, 71, {510, 0}});
    Input::Post(PointerEvent{Action::Move, 71, {530, 5}});
    RunFrames();
    // Pointer 70 took id 0 and 71 took id 1; once 70 has gone, 72 gets the free 0. The older touch
    // still comes first in the list.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    // Both moves fall into one frame and add up: from (500, 0) by way of (510, 0) to (530, 5).
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(30, 5));
    EXPECT_EQ(Input::Touches()[1].fingerId, 0);
}

TEST_F(InputTest, OnlyAQuickTapAtTheSamePlaceCountsAsASecond) {
    const auto tap = [this](Vec2 position) {
        Input::Post(PointerEvent{Action::Down, kMouseDevice, position});
        Input::Post(PointerEvent{Action::Up, kMouseDevice, position});
        // The second frame still lists the touch, as ended; the frame after the read clears it,
        // ready for the next tap.
        RunFrames(2);
        const int count = Input::Touches().front().tapCount;
        RunFrames();
        return count;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({105, 100}), 2);
    EXPECT_EQ(tap({400, 100}), 1);
    // Same place as the tap before, so the pause alone must reset the count.
    RunFor(1);
    EXPECT_EQ(tap({400, 100}), 1);
}

TEST_F(InputTest, TheBackKeyFiresOnceHoweverLongItIsHeld) {
    Input::Post(KeyEvent{"Escape"});
    RunFrames();
    EXPECT_TRUE(Input::BackWentDown());
    Input::Post(KeyEvent{"Escape", true, true});
    RunFrames();
    EXPECT_FALSE(Input::BackWentDown());
    EXPECT_TRUE(Input::IsKeyHeld("Escape"));
}

} // namespace
} // namespace fc
