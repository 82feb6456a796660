// The whole game from a fresh profile, as a new player meets it: the intro and its popups, the company, a paid ride,
// a car bought with what was earned, and a room shared with a second game.

#include "game/catalogue/CarName.h"
#include "play/GameProcess.h"
#include "play/PlayTest.h"

#include <future>

namespace fc {
namespace {

class WholeGameTest : public PlayTest {
protected:
    WholeGameTest() : PlayTest(Profile::Fresh) {}

    std::string RideState() {
        const Json ride = State()["ride"];
        return ride.is_null() ? std::string() : ride.value("state", std::string());
    }
    bool PopupOpen(std::string_view name) {
        const Json popups = State()["popups"];
        return std::ranges::count(popups, Json(name)) > 0;
    }
    /// Each popup that a ride opens has a way out.
    void CloseThePopups() {
        for (int tries = 0; tries < 6 && !State()["popups"].empty(); ++tries) {
            for (const char* name : {"ContinueButton", "CloseButton", "ClosePopup"})
                if (Try(fmt::format("click {}", name)))
                    break;
            Do("step 1");
        }
    }

    /// From a client's wave to the fare, with the autopilot at the wheel.
    void DriveARide() {
        for (int tries = 0; tries < 40 && !PopupOpen("ClientProfilePopup"); ++tries) {
            if (PopupOpen("RejectCarPopup"))
                Do("click ClosePopup; step 1");
            const Json ride = State()["ride"];
            if (!RideState().starts_with("Search")) {
                Do("step 1");
                continue;
            }
            if (ride.value("waiting", 0) == 0 || !Try("autopilot client 200"))
                Do("autopilot roam 2");
            else
                Do("key S down; step 2; key S up");
        }
        ASSERT_TRUE(PopupOpen("ClientProfilePopup")) << State().dump();
        Do("step 1; click CloseButton; step 2");
        ASSERT_EQ(RideState(), "Driving");
        for (int tries = 0; tries < 6 && RideState() == "Driving"; ++tries) {
            Try("autopilot destination 400");
            if (PopupOpen("ClientProfilePopup"))
                CloseThePopups();
        }
        for (int i = 0; i < 30 && !PopupOpen("LevelCompletePopup"); ++i)
            Do("step 1");
        Do("step 2");
        CloseThePopups();
    }
};

TEST_F(WholeGameTest, FromTheIntroToAPaidRideAPurchaseAndAnOnlineRoom) {
    // A second player starts at once and waits in a room of his own, while the first plays alone.
    RoomServerProcess server;
    ASSERT_FALSE(server.address.empty());
    settings.roomServer = server.address;
    Restart();
    Player bob("Bob", server.address);
    std::future<void> bobsRoom = std::async(std::launch::async, [&] {
        bob.OpenLobby();
        bob.Do("click CreateRoom");
        bob.Arrive();
    });

    // The intro, then the first popup of a new profile: the founding of the company.
    EXPECT_EQ(State()["scene"], "IntroScene");
    Do("wait CompanyNameField 60");
    Do("type CompanyNameField First Fares; click CreateButton");
    AtTitle();
    EXPECT_TRUE(Do("read CompanyManager")["record"]["CompanyCreated"]);
    const Json fresh = State();
    EXPECT_EQ(fresh["money"], 5000);
    EXPECT_EQ(fresh["xp"], 0);

    // Career: the garage, Miami at midday, the first drive's choice of controls and the tips, then a ride.
    Do("click CareerButton; wait PlayButton; click PlayButton; click Button_TimeOfDay_0");
    for (int half = 0; half < 120 && (State()["scene"] != "Miami" || State()["car"].is_null()); ++half)
        Do("step 0.5");
    ASSERT_EQ(State()["scene"], "Miami");
    Do("wait SteerLeft; click SteerLeft");
    if (Try("wait ClosePopup 10"))
        Do("click ClosePopup; step 1");
    DriveARide();
    const Json paid = State();
    EXPECT_GT(paid["money"].get<int>(), fresh["money"].get<int>()) << "the fare is paid";
    EXPECT_GT(paid["xp"].get<int>(), 0);

    // Back at the title and into the garage. A new player's first car comes for a video: the dearer ones cost more
    // than a ride brings in. The fare pays for its first upgrade.
    Do("step 1; click PauseButton; click GarageButton");
    AtTitle();
    Do("click GarageButton; wait PlayButton; click ButtonSortCars; click CategoryButton_Regular; step 0.5");
    for (int click = 0; click < 30 && State()["car"]["name"] != "BMWi3"; ++click)
        Do("click NextCarButton; step 0.3");
    ASSERT_EQ(State()["car"]["name"], "BMWi3");
    Do("click WatchAdCarButton; click AdCloseButton; step 0.5");
    EXPECT_EQ(State()["money"], paid["money"]);
    const Json cars = Do("read Cars")["record"]["ownedCars"];
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[1]["name"], ToInt(CarName::BMWi3));

    Do("click CustomizeButton; wait PerformanceTab; click PerformanceTab; wait BuyButton");
    const int price = std::stoi(TextOf("BuyPrice"));
    Do("click BuyButton; step 1.5");
    EXPECT_EQ(State()["money"], paid["money"].get<int>() - price);
    EXPECT_GT(price, 0);
    Do("key Escape down; key Escape up; wait BackButton; click BackButton");
    AtTitle();

    // Online: Bob's room is in the list; the new car drives in it, and each sees the other.
    bobsRoom.get();
    ASSERT_FALSE(testing::Test::HasFailure());
    Do("click MultiplayerButton; wait CreateRoom 60; type PlayerNameField Ann; wait Join 30; click Join");
    Do("wait DriveLever 180");
    // Ann's game runs only while it is told to; Bob's runs on by itself.
    bool seesBob = false, bobSeesAnn = false;
    for (int tries = 0; tries < 60 && !(seesBob && bobSeesAnn); ++tries) {
        Do("step 0.25");
        seesBob = !RemoteCar(State(), "Bob").is_null();
        bobSeesAnn = !RemoteCar(bob.State(), "Ann").is_null();
    }
    EXPECT_TRUE(seesBob);
    ASSERT_TRUE(bobSeesAnn);
    if (const char* folder = std::getenv("FARECREST_PICTURES"))
        Do(fmt::format("step 1; shot {}/whole-game-room.png", folder));
    EXPECT_EQ(RemoteCar(bob.State(), "Ann")["name"], "BMWi3");
    EXPECT_EQ(State()["car"]["name"], "BMWi3");

    const Json last = State();
    EXPECT_EQ(last["faults"], 0);
    EXPECT_EQ(last["missing"], Json::array());
    EXPECT_EQ(bob.State()["faults"], 0);
    EXPECT_EQ(bob.Quit(), 0);
}

} // namespace
} // namespace fc
