/*
 * Gives tests a throwaway folder, a record of the log and an engine that they step frame by frame.
 * The fixture's folder is made before the engine and outlives it.
 */
#include "support/EngineTest.h"

#include "engine/core/Strings.h"

#include <cstdlib>
#include <filesystem>

namespace fc {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "farecrest-XXXXXX") {
    // mkdtemp replaces the X's within `path` itself, which then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot create " + path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

LogCapture::LogCapture() {
    Log::SetListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

// Leaves no listener at all, so captures must not be nested.
LogCapture::~LogCapture() {
    Log::SetListener({});
}

int LogCapture::Count(std::string_view piece) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return Contains(line, piece); }));
}

EngineTest::EngineTest()
    : engine(std::make_unique<Engine>(EngineSettings{dataFolder.Path(), 1, DateTime::Parse("2026-06-01T12:00:00")})) {}

void EngineTest::RunFrames(int count) {
    while (count-- > 0)
        engine->RunFrame();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Counts 60 frames to a second: 0.5 gives at most 30.
    for (int frames = static_cast<int>(seconds * 60); frames > 0 && !condition(); --frames)
        engine->RunFrame();
    return condition();
}

void EngineTest::RestartEngine(double secondsLater) {
    const DateTime start = WallClock::Now() + secondsLater;
    // The old engine must be gone before the new one opens the same folder.
    engine.reset();
    engine = std::make_unique<Engine>(EngineSettings{dataFolder.Path(), 1, start});
}

} // namespace fc
