#include "game/hud/HudFixture.h"

namespace fc {
namespace {

class HudTest : public HudFixture {};

TEST_F(HudTest, ComesUpOverADrivenCar) {
    Drive();
    EXPECT_TRUE(PressablePoint("PauseButton"));
    EXPECT_TRUE(PressablePoint("DriveLever"));
}

} // namespace
} // namespace fc
