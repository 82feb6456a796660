#pragma once

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/core/Ref.h"

#include <functional>
#include <stdexcept>

namespace fc {
class LevelManager;
class Window;
} // namespace fc

namespace fc::drive {

inline constexpr int kFramesPerSecond = 60;

/// Ends a command; its text is the answer's error.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionSettings {
    std::string dataFolder;
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
    std::string roomServer = {};
    bool realtime = false;
};

/// One run of the game without a window. The wall clock carries on where the last run on the same data folder left it.
class Session {
public:
    explicit Session(SessionSettings settings);
    ~Session();

    const SessionSettings& Settings() const { return settings; }
    bool HasStarted() const { return game != nullptr; }
    /// The player has left the game through its own menus.
    bool HasQuit() const { return game && Engine::QuitRequested(); }
    /// Does nothing the second time.
    void Start();

    void RunFrame();
    void RunFor(float seconds);
    /// False if the condition still does not hold after so many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Moves the wall clock on, also before the start.
    void Skip(double seconds);

    /// A click has ended: a city that it opens is timed from here.
    void NoteClick();
    /// How long the player waited for the city on show, from the click that opened it to its first drivable frame;
    /// none before a city has loaded.
    std::optional<double> CityLoadSeconds() const { return cityLoadSeconds; }

    /// Returns when the picture is complete.
    RenderStats Draw();
    /// As the game's window does it: draws this frame, waiting for the one handed over last only before touching the
    /// window's picture, and hands it over, so the rasteriser finishes it while the next update runs.
    RenderStats DrawOverlapped();
    Bitmap Capture();

private:
    std::string ClockPath() const { return settings.dataFolder + "/drive-clock"; }

    void OpenWindow();
    void TimeCityLoad(double frameSeconds);

    SessionSettings settings;
    /// Waited since the last click, and the city whose load was last timed.
    double sinceClick = 0;
    Ref<LevelManager> timedLevel;
    std::optional<double> cityLoadSeconds;
    DateTime startTime;
    FramePacer pacer;
    std::unique_ptr<Window> window;
    std::unique_ptr<Game> game;
    std::unique_ptr<Renderer> renderer;
};

} // namespace fc::drive
