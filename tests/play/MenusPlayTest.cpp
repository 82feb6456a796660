// From the title screen to a city and back, as a player clicks through it.

#include "play/PlayTest.h"

namespace fc {
namespace {

using MenusPlayTest = PlayTest;

TEST_F(MenusPlayTest, TheTitleLeadsToCitySelectionAndBack) {
    EXPECT_EQ(Do("wait FreeRideButton; state")["screen"], "TitleScreenInterface");
    EXPECT_EQ(TextOf("FreeRideButton"), "FREE RIDE");

    Json state = Do("click FreeRideButton; wait Button_TimeOfDay_0; state");
    EXPECT_EQ(state["scene"], "Garage");
    EXPECT_EQ(state["screen"], "SelectCityInterface");
    EXPECT_EQ(TextOf("CityName"), "MIAMI");

    // Rome is locked for a new player: its hours cannot be chosen.
    Do("click NextCityButton; step 0.2");
    EXPECT_EQ(TextOf("CityName"), "ROME");
    EXPECT_FALSE(Try("wait Button_TimeOfDay_0 1"));
    Do("click PrevCityButton; wait Button_TimeOfDay_0");

    state = Do("click BackButton; wait FreeRideButton; state");
    EXPECT_EQ(state["screen"], "TitleScreenInterface");
    EXPECT_EQ(state["faults"], 0);
    EXPECT_EQ(state["missing"], Json::array()) << "every screen, picture and sound on the way is there";
    EXPECT_EQ(state["car"]["name"], "CrownVicTaxi") << "the showroom has the player's car on its turntable";
}

TEST_F(MenusPlayTest, AnHourOfACityStartsTheDriveAndThePauseMenuLeadsBack) {
    Do("wait FreeRideButton; click FreeRideButton; click Button_TimeOfDay_2");
    // A first drive asks for the controls before anything else.
    Json state = Do("wait CloseButton 60; click CloseButton; wait PauseButton 20; state");
    EXPECT_EQ(state["scene"], "Miami");
    EXPECT_EQ(state["screen"], "InGameInterface");
    EXPECT_EQ(state["level"]["time_of_day"], "Night");

    state = Do("click PauseButton; click GarageButton; wait FreeRideButton 60; state");
    EXPECT_EQ(state["scene"], "Garage");
    EXPECT_EQ(state["screen"], "TitleScreenInterface");
    EXPECT_EQ(Do("click FreeRideButton; wait Button_TimeOfDay_2; state")["screen"], "SelectCityInterface");
    EXPECT_EQ(Do("read PlayerTaxi")["record"]["currentCity"], 0);
    EXPECT_EQ(state["faults"], 0);
    EXPECT_EQ(state["missing"], Json::array());
}

} // namespace
} // namespace fc
