#pragma once

#include "drive/Driver.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"

namespace fc {

/// Plays the whole game on a fresh profile, with the commands of farecrest-drive.
class PlayTest : public testing::Test {
protected:
    /// A fresh profile is greeted by the founding of the company; with one founded, the first arrival at the title
    /// screen is a plain one.
    enum class Profile { Fresh, WithCompany };
    PlayTest() : PlayTest(Profile::WithCompany) {}
    explicit PlayTest(Profile profile) {
        Restart();
        if (profile == Profile::WithCompany)
            FoundCompany();
    }
    /// Only before the game has started.
    void FoundCompany() { Do(R"(write CompanyManager {"CompanyCreated":true,"CompanyName":"Test Cabs"})"); }

    /// Runs commands, separated by ';', and gives the last answer. One that fails ends the test.
    Json Do(std::string_view script);
    /// For a command that may fail.
    bool Try(std::string_view command) { return driver->Execute(command)["ok"]; }
    Json State() { return Do("state"); }
    /// The text of the first visible widget of that name; a missing one ends the test.
    std::string TextOf(std::string_view widget);
    /// Waits for the title screen's buttons, putting off with the back key the one-off popups that may greet a run
    /// (a rating question, news), as a player in a hurry does. The company's founding is left to the test.
    void AtTitle();
    /// Clicks from the title screen into a free ride in that city, unlocking it for a video if need be.
    void EnterCity(GameCities city, TimeOfDay timeOfDay = TimeOfDay::Midday);
    /// Steps once into the ride and closes the popups that may greet it, such as the first ride's hints.
    void CloseGreetingPopups();
    /// From the title screen through the garage, in the game mode, into the city at that hour.
    void EnterCareer(GameCities city, GameMode mode, TimeOfDay timeOfDay = TimeOfDay::Midday);
    /// Quits. The game starts again on the same profile, with `settings`, at the next command that needs it.
    void Restart();

    TempFolder dataFolder;
    drive::SessionSettings settings{dataFolder.Path()};
    std::unique_ptr<drive::Driver> driver;
};

} // namespace fc
