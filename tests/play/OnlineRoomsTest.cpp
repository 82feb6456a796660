// Real rooms: a room server and separate game processes, each played from its own script in real time.

#include "engine/core/Paths.h"
#include "engine/storage/RecordJson.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <thread>

namespace fc {
namespace {

using namespace std::chrono_literals;

/// One farecrest-drive on a profile of its own, running at real speed.
class Player {
public:
    Player(const std::string& name, const std::string& server)
        : name(name),
          game({Paths::Program("farecrest-drive"), "--data-dir", folder.Path(), "--server", server, "--realtime"}) {}

    Json Try(const std::string& command) {
        game.WriteLine(command);
        const std::string line = game.ReadLine();
        Json answer = ParseJson(line);
        return answer.is_object() ? answer : Json{{"ok", false}, {"error", "no answer to " + command}};
    }
    Json Do(const std::string& command) {
        Json answer = Try(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << name << ": " << command << ": " << answer.dump();
        return answer;
    }
    Json State() { return Do("state"); }

    /// From the title screen to the lobby, with this player's name.
    void OpenLobby() {
        // A new profile is first asked to found a company; this player puts it off.
        for (int tries = 0; tries < 10 && !Try("wait MultiplayerButton 3")["ok"].get<bool>(); ++tries) {
            Do("key Escape down");
            Do("key Escape up");
        }
        Do("click MultiplayerButton");
        Do("wait CreateRoom 60");
        Do("type PlayerNameField " + name);
    }
    /// Until the HUD takes input, past the first drive's choice of controls.
    void Arrive() {
        Do("wait SteerLeft 180");
        Do("click SteerLeft");
        Do("wait DriveLever 30");
    }
    /// Polls the state, in real time, until the test holds or the seconds are up.
    bool Await(const std::function<bool(const Json&)>& test, int seconds = 30) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(200ms))
            if (test(State()))
                return true;
        return false;
    }
    std::string WidgetText(const std::string& widget) {
        const Json widgets = Do("ui")["widgets"];
        for (const Json& each : widgets)
            if (each["name"] == widget)
                return each["text"];
        return {};
    }
    int Quit() {
        game.WriteLine("quit");
        return game.Wait();
    }

    std::string name;
    TempFolder folder;
    Process game;
};

Json RemoteCar(const Json& state, const std::string& owner) {
    const Json level = state["level"];
    if (level.is_object())
        for (const Json& car : level["remote_cars"])
            if (car["owner"] == owner)
                return car;
    return nullptr;
}

double Distance(const Json& a, const Json& b) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (a[i].get<double>() - b[i].get<double>()) * (a[i].get<double>() - b[i].get<double>());
    return std::sqrt(sum);
}

TEST(OnlineRooms, FourDriveTogetherChatOutliveTheirMasterAndReturnWhenTheServerDies) {
    Process server({Paths::Program("farecrest-server"), "--port", "0"});
    const std::string listening = server.ReadLine();
    ASSERT_TRUE(listening.starts_with("Listening on ")) << listening;
    const std::string address = listening.substr(listening.find("127.0.0.1"));

    Player ann("Ann", address), bob("Bob", address);
    ann.OpenLobby();
    bob.OpenLobby();
    ann.Do("click CreateRoom");
    ann.Arrive();

    // Bob finds the room in his list, made by Ann, and joins it.
    bob.Do("wait Join 30");
    EXPECT_TRUE(bob.Await([&](const Json&) { return bob.WidgetText("PlayerCounts") == "1/4"; }, 10));
    bob.Do("click Join");
    bob.Arrive();
    EXPECT_EQ(bob.State()["scene"], ann.State()["scene"]);

    // Each sees the other's car, in the colour that the master gave it and the paint that its owner chose.
    ASSERT_TRUE(bob.Await([](const Json& state) { return !RemoteCar(state, "Ann").is_null(); }));
    ASSERT_TRUE(ann.Await([](const Json& state) { return !RemoteCar(state, "Bob").is_null(); }));
    ASSERT_TRUE(bob.Await([](const Json& state) { return RemoteCar(state, "Ann")["color"] != "None"; }));
    const Json annAsSeen = RemoteCar(bob.State(), "Ann");
    const Json annsRoom = ann.State()["room"];
    for (const Json& player : annsRoom["players"]) {
        if (player["name"] == "Ann") {
            EXPECT_EQ(annAsSeen["color"], player["color"]);
        }
    }
    const Json annsCars = ann.Do("read Cars")["record"]["ownedCars"][0]["upgradeVisual"]["bodyColor"][0];
    EXPECT_EQ(annAsSeen["paint"], (Json{annsCars["r"], annsCars["g"], annsCars["b"]}));
    EXPECT_EQ(annAsSeen["name"], ann.State()["car"]["name"]);

    // Ann drives off with her lights on; Bob sees the car go and the lamps come on.
    ann.Do("key L down");
    ann.Do("key L up");
    ann.Do("key Up down");
    const Json start = RemoteCar(bob.State(), "Ann")["position"];
    EXPECT_TRUE(
        bob.Await([&](const Json& state) { return Distance(RemoteCar(state, "Ann")["position"], start) > 5; }, 20));
    EXPECT_TRUE(bob.Await([](const Json& state) { return RemoteCar(state, "Ann")["lights"] != 0; }, 10));
    ann.Do("key Up up");

    // A chat line reaches the room, stamped with its sender, and markup stays text.
    ann.Do("click ChatButton");
    ann.Do("type ChatField hello <b>Bob");
    EXPECT_TRUE(bob.Await([&](const Json&) { return bob.WidgetText("InGameChat") == "Ann: hello ‹b›Bob"; }, 10));

    // Two more fill the room; the fifth finds it neither listed nor open.
    Player carol("Carol", address), dan("Dan", address), eve("Eve", address);
    for (Player* joiner : {&carol, &dan}) {
        joiner->OpenLobby();
        joiner->Do("wait Join 30");
        joiner->Do("click Join");
        joiner->Arrive();
    }
    ASSERT_TRUE(ann.Await([](const Json& state) { return state["level"]["remote_cars"].size() == 3; }));
    eve.OpenLobby();
    eve.Do("step 2");
    EXPECT_FALSE(eve.Try("wait Join 2")["ok"].get<bool>());
    eve.Do("type RoomNameField Ann_Room");
    eve.Do("click JoinPrivate");
    EXPECT_TRUE(eve.Await([](const Json& state) { return state["popups"] == Json{"PrivateRoomErrorPopup"}; }));
    eve.Do("click CloseButton");
    EXPECT_TRUE(eve.Await([](const Json& state) { return state["popups"].empty(); }));
    EXPECT_EQ(eve.Quit(), 0);

    // The master leaves: another takes over, and the room goes on without her car.
    EXPECT_EQ(ann.Quit(), 0);
    ASSERT_TRUE(bob.Await([](const Json& state) { return state["level"]["remote_cars"].size() == 2; }));
    const auto masters = [&] {
        int count = 0;
        for (Player* player : {&bob, &carol, &dan})
            count += player->State()["room"]["master"].get<bool>();
        return count;
    };
    EXPECT_EQ(masters(), 1);
    carol.Do("key Up down");
    const Json carolAt = RemoteCar(dan.State(), "Carol")["position"];
    EXPECT_TRUE(
        dan.Await([&](const Json& state) { return Distance(RemoteCar(state, "Carol")["position"], carolAt) > 3; }, 20));
    carol.Do("key Up up");

    // A server that dies takes everyone back to the lobby.
    server.Kill();
    for (Player* player : {&bob, &carol, &dan}) {
        EXPECT_TRUE(player->Await([](const Json& state) { return state["screen"] == "MultiplayerInterface"; }, 60))
            << player->name;
        EXPECT_EQ(player->State()["faults"], 0);
        EXPECT_EQ(player->State()["missing"], Json::array());
    }
}

} // namespace
} // namespace fc
