#pragma once

// A whole game in a process of its own, played from a script, as several players of a room need.

#include "engine/core/Paths.h"
#include "engine/storage/RecordJson.h"
#include "support/EngineTest.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace fc {

/// One farecrest-drive on a profile of its own, running at real speed.
class Player {
public:
    Player(const std::string& name, const std::string& server, int seed = 1)
        : name(name), game({Paths::Program("farecrest-drive"), "--data-dir", folder.Path(), "--server", server,
                            "--realtime", "--seed", std::to_string(seed)}) {}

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

    /// From the start to the lobby, with this player's name.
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
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(200)))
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

/// That owner's car as this player sees it, or null.
inline Json RemoteCar(const Json& state, const std::string& owner) {
    const Json level = state["level"];
    if (level.is_object())
        for (const Json& car : level["remote_cars"])
            if (car["owner"] == owner)
                return car;
    return nullptr;
}

inline double Distance(const Json& a, const Json& b) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (a[i].get<double>() - b[i].get<double>()) * (a[i].get<double>() - b[i].get<double>());
    return std::sqrt(sum);
}

/// A room server on a free port of this machine, for as long as this lives.
class RoomServerProcess {
public:
    RoomServerProcess() : server({Paths::Program("farecrest-server"), "--port", "0"}) {
        const std::string listening = server.ReadLine();
        if (listening.starts_with("Listening on ") && listening.find("127.0.0.1") != std::string::npos)
            address = listening.substr(listening.find("127.0.0.1"));
    }
    void Kill() { server.Kill(); }

    /// Empty if the server did not start.
    std::string address;

private:
    Process server;
};

} // namespace fc
