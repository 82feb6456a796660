// A free drive by clicks alone: the first drive's choice of controls, a pause, a picture kept, and the way back.

#include "engine/storage/Disk.h"
#include "play/PlayTest.h"

namespace fc {
namespace {

using HudPlayTest = PlayTest;

TEST_F(HudPlayTest, AFreeDriveTakesAPictureAndLeadsBackToTheTitle) {
    Do("step 4; click FreeRideButton; click Button_TimeOfDay_0; wait SteerLeft");
    EXPECT_EQ(State()["popups"], Json::array({"ControlSelectPopup"}));
    Do("click SteerLeft; wait SteeringWheelUI; key Up down; step 3; key Up up");
    const Json driving = State();
    EXPECT_EQ(driving["screen"], "InGameInterface");
    EXPECT_GT(driving["car"]["kmh"].get<int>(), 15);

    Do("click PauseButton; click ScreenShotButton; click TakeScreenshot; click SaveButton");
    EXPECT_TRUE(Disk::Exists(dataFolder.Path() + "/Screenshot-0.png"));
    Do("click TakeScreenshot; click DiscardButton; click BackButton; wait PauseButton");
    EXPECT_FALSE(Disk::Exists(dataFolder.Path() + "/Screenshot-1.png"));

    // W held while the pause menu is still fading out drives once it has gone.
    const int coasting = State()["car"]["kmh"];
    Do("key Escape down; key Escape up; wait ResumeButton; key Escape down; key Escape up; step 0.2; key W down; step "
       "2");
    EXPECT_GT(State()["car"]["kmh"].get<int>(), coasting + 5);
    Do("key W up");

    Do("click PauseButton; click GarageButton; wait FreeRideButton");
    const Json back = State();
    EXPECT_EQ(back["screen"], "TitleScreenInterface");
    EXPECT_EQ(back["faults"], 0);
    EXPECT_EQ(back["missing"], Json::array());
}

} // namespace
} // namespace fc
