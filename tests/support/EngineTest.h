#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fc {

/// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Records the log while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    /// How many lines contain the piece.
    int Count(std::string_view piece) const;

private:
    std::vector<std::string> lines;
};

/// A running engine with a data folder of its own, a fixed seed and a simulated wall clock.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void RunFrames(int count = 1);
    void RunFor(float seconds) { engine->RunFor(seconds); }
    /// Runs until the condition holds; false if it still does not after so many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Shuts the engine down and starts a new one on the same data folder, so many seconds later.
    void RestartEngine(double secondsLater = 0);

    TempFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

} // namespace fc
