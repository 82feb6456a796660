// The game from a fresh profile to its first screen, twice, as the player's program runs it.

#include "play/PlayTest.h"

namespace fc {
namespace {

using StartTest = PlayTest;

TEST_F(StartTest, TheIntroLeadsToTheFirstScreenAndTheNextStartFindsTheFiles) {
    EXPECT_EQ(State()["scene"], "IntroScene");
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Do("step 4");
        const Json state = State();
        // The title screen stands in the garage; until that scene is built, the load asks for it and waits.
        EXPECT_TRUE(state["screen"] == "TitleScreenInterface" || state["missing"] == Json::array({"Garage"}))
            << state.dump();
        EXPECT_EQ(state["faults"], 0);
        EXPECT_EQ(state["money"], 5000);

        EXPECT_EQ(Do("read Preferences")["record"]["SessionCount"], start);
        EXPECT_EQ(Do("read PlayerTaxi")["record"]["citiesUnlock"], Json::array({0}));
        EXPECT_EQ(Do("read Cars")["record"]["selectedCar"], 16);
        EXPECT_TRUE(Do("read GameTaxi")["record"].is_object());
        Restart();
    }
}

} // namespace
} // namespace fc
