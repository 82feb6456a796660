#pragma once

#include "game/core/text/SuportedLanguages.h"
#include "play/PlayTest.h"
#include "support/Process.h"
#include "support/WindowShapes.h"

#include "engine/render/texture/Bitmap.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fc {

/// Walks screens and popups as a player does, and holds each to being readable: no text cut off or missing a letter,
/// and every button inside the window.
class WalkTest : public PlayTest {
protected:
    void TearDown() override;

    /// Starts the game again on the same profile in a window of that shape.
    void StartAt(const WindowShape& shape);
    /// Starts the game again on the same profile in a window that holds every shape, so that one opening of a popup
    /// is looked at in each (`ExpectReadableInEveryShape`).
    void StartInEveryShape();

    Json Widgets() { return Do("ui")["widgets"]; }
    bool Shows(std::string_view widget);

    /// With FARECREST_PICTURES set, the languages of the longest words and of other scripts are kept as pictures too,
    /// named Walk-<where>-<language>-<shape>, and on contact sheets WalkSheet-<test>-<language>-<shape>.
    void ExpectReadable(const std::string& where);
    /// The same at each window shape in turn, as a window that the player resizes.
    void ExpectReadableInEveryShape(const std::string& where);
    /// As the screen or as one of the popups that `state` names.
    void ExpectOpen(std::string_view name);
    void ExpectClosed(std::string_view name);
    bool IsOpen(std::string_view name);

    void PressBack() { Do("key Escape down; key Escape up"); }
    /// Gives the walk a room server of its own, so that rooms of other games on this machine stay out of its lobby.
    /// For the games that `StartAt` or `StartInEveryShape` start after it.
    void UsePrivateRoomServer();
    /// Waits for a widget that comes with the room server's answer, which takes real time however fast the frames go.
    void AwaitOnline(std::string_view widget, double wallSeconds = 60);
    /// Switches the language in the running game, as the settings popup does; labels follow by themselves, and a
    /// popup opened afterwards takes its texts in it.
    void SetLanguage(SuportedLanguages language);

    const WindowShape* shape = nullptr;
    /// Widgets on a picture that scrolls, which may lie past the window's edge.
    std::set<std::string> scrolled;
    /// Widgets whose words the game shows as they stand in every language.
    std::set<std::string> asTheyStand;
    std::string language = "EN";
    std::set<std::string> walked;
    int checked = 0;
    /// Also fails on a word of an English text that the language puts otherwise: a text that was never looked up.
    bool expectOwnLanguage = true;

private:
    std::unique_ptr<Process> roomServer;

    struct Sheet {
        std::vector<Bitmap> pictures;
        std::vector<std::string> captions;
    };
    std::map<std::string, Sheet> sheets;
};

} // namespace fc
