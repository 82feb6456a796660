// Career rides played through: clicks on the screens and the autopilot at the wheel.

#include "engine/core/Strings.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "play/PlayTest.h"

#include <cstdlib>

namespace fc {
namespace {

class RidePlayTest : public PlayTest {
protected:
    /// Into a career level of the city, in the game mode.
    void EnterCareer(GameCities city, GameMode mode) {
        Do("click FreeRideButton; wait Button_TimeOfDay_0");
        GameStatusTracker& status = GameManager::Instance()->GameStatus();
        status.gameType = GameType::Career;
        status.SetGameMode(mode);
        for (int next = 0; next < ToInt(city); ++next)
            Do("click NextCityButton; step 0.3");
        if (!Try("wait Button_TimeOfDay_0 0.5"))
            Do("click UnlockCityWithAdButton; click AdCloseButton; wait Button_TimeOfDay_0");
        Do("click Button_TimeOfDay_0");
        for (int half = 0; half < 120 && (State()["scene"] != EnumName(city) || State()["car"].is_null()); ++half)
            Do("step 0.5");
        ASSERT_EQ(State()["scene"], EnumName(city));
    }

    void CloseWhatPopsUp() {
        Do("step 1");
        for (int tries = 0; tries < 5 && !State()["popups"].empty(); ++tries)
            Do("click CloseButton; step 1");
    }

    /// Drives about until somebody waits for the taxi.
    void RoamUntilAClientWaits() {
        for (int tries = 0; tries < 60 && !Try("autopilot client 0.05"); ++tries)
            Do("autopilot roam 1");
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FARECREST_PICTURES"))
            Do(fmt::format("shot {}/{}.png", folder, name));
    }
};

TEST_F(RidePlayTest, AWholeRideReadsClearly) {
    EnterCareer(GameCities::NewYork, GameMode::Taxi);
    CloseWhatPopsUp();
    RoamUntilAClientWaits();
    Shot("ride-1-client-waits");
    const Json fetch = Do("autopilot client 300");
    Shot("ride-2-at-the-client");
    Do("step 8");
    Shot("ride-3-boarding");
    for (int i = 0; i < 20 && State()["popups"].empty(); ++i)
        Do("step 1");
    Shot("ride-4-card");
    Do("click CloseButton; step 2");
    Shot("ride-5-driving");
    Try("autopilot destination 20");
    Shot("ride-6-on-the-way");
    Do("autopilot destination 400");
    Do("step 10");
    Shot("ride-7-arrived");
    std::cout << State().dump() << "\n";
}

} // namespace
} // namespace fc
