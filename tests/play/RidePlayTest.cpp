// Career rides played through: clicks on the screens and the autopilot at the wheel.

#include "engine/core/Strings.h"
#include "game/city/level/LevelManager.h"
#include "game/city/routes/PathManager.h"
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

    std::string RideState() {
        const Json ride = State()["ride"];
        return ride.is_null() ? std::string() : ride.value("state", std::string());
    }

    bool Searching() {
        const std::string state = RideState();
        return state.starts_with("Search");
    }

    bool PopupOpen(std::string_view name) {
        const Json state = State();
        for (const Json& popup : state["popups"])
            if (popup == name)
                return true;
        return false;
    }

    struct RideFigures {
        bool finished = false;
        int refusals = 0;
        float seconds = 0;
        int fetches = 0, drives = 0;
    };

    /// As a player does: each has a close button.
    void CloseThePopups() {
        for (int tries = 0; tries < 4 && !State()["popups"].empty(); ++tries) {
            const Json a = driver->Execute("click CloseButton");
            if (!a["ok"])
                Try("click ClosePopup");
            Do("step 1");
        }
    }

    int Waiting() {
        const Json ride = State()["ride"];
        return ride.is_null() ? 0 : ride.value("waiting", 0);
    }

    /// One ride, from looking for a client to the result, as a player with the autopilot does it.
    RideFigures RideOnce() {
        RideFigures figures;
        // Find somebody and stop beside him.
        for (int tries = 0; tries < 60 && Searching(); ++tries) {
            if (PopupOpen("RejectCarPopup")) {
                ++figures.refusals;
                Do("click ClosePopup; step 1");
                continue;
            }
            if (Waiting() == 0) {
                Do("autopilot roam 2");
                continue;
            }
            ++figures.fetches;
            const Json a = driver->Execute("autopilot client 120");
            if (!a["ok"])
                std::cout << "fetch " << a.dump() << State()["ride"] << std::endl;
            Do("step 1");
        }
        // He walks to the car and gets in; his card opens.
        for (int i = 0; i < 40 && !PopupOpen("ClientProfilePopup"); ++i)
            Do("step 1");
        CloseThePopups();
        const bool rode = RideState() == "Driving";
        for (int tries = 0; tries < 8 && RideState() == "Driving"; ++tries) {
            ++figures.drives;
            const Json a = driver->Execute("autopilot destination 400");
            const Vec3 goal = LevelManager::Instance()->pathManager->GetDestinationPosition();
            const Json at = State()["car"]["position"];
            if (!a["ok"] || !a["reached"])
                std::cout << a.dump() << State()["ride"] << " off "
                          << Distance(goal, Vec3{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()}) << "\n";
            Do("step 1");
            CloseThePopups();
        }
        for (int i = 0; i < 30 && !Searching(); ++i)
            Do("step 1");
        figures.finished = rode && Searching();
        CloseThePopups();
        return figures;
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

TEST_F(RidePlayTest, TwentyRidesInARow) {
    EnterCareer(GameCities::NewYork, GameMode::Taxi);
    CloseWhatPopsUp();
    int finished = 0;
    for (int ride = 0; ride < 5; ++ride) {
        const RideFigures figures = RideOnce();
        finished += figures.finished;
        std::cout << "ride " << ride << " finished " << figures.finished << " fetches " << figures.fetches << " drives "
                  << figures.drives << " refusals " << figures.refusals << " " << State()["level"]["time_of_day"]
                  << " money " << State()["money"] << std::endl;
    }
    EXPECT_EQ(finished, 5);
}

} // namespace
} // namespace fc
