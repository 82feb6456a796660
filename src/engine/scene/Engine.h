#pragma once

#include "engine/core/WallClock.h"

#include <cstdint>
#include <string>

namespace fc {

struct EngineSettings {
    /// The player's data folder; empty for the usual place.
    std::string dataFolder = {};
    std::uint64_t seed = 1;
    /// When given, the wall clock starts here and moves only with frames.
    std::optional<DateTime> simulatedClock = {};
};

/// One run of the frame loop. It draws nothing and needs no window. Only one exists at a time; when it ends, every
/// object and every Global ends with it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that took so many real seconds. Game time loses whatever exceeds a tenth of a second.
    void RunFrame(float seconds = 1.0f / 60);
    /// Runs frames of 1/60 s.
    void RunFor(float seconds);

    /// Tells the components when the focus changes.
    static void SetFocused(bool focused);
    static bool IsFocused();
    /// Asks the program to leave after this frame.
    static void RequestQuit();
    static bool QuitRequested();
    /// From now on SIGTERM, SIGINT and SIGHUP ask the program to leave as closing its window does, so that the quit
    /// hooks run. Call it before the window is opened; a blocking call that they interrupt returns early.
    static void QuitOnSignals();
    /// True from the quit hooks onwards: nothing new should be started.
    static bool IsShuttingDown();
    /// Frames a second that the program's loop should not exceed; 0 for no limit.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    void RunFixedSteps();
};

} // namespace fc
