#include "drive/Driver.h"
#include "engine/core/Strings.h"
#include "engine/render/gl/GpuCopy.h"
#include "engine/scene/Engine.h"

#include <CLI/CLI.hpp>

#include <poll.h>

#include <iostream>

namespace {

bool InputIsWaiting(int milliseconds = 0) {
    pollfd input{.fd = 0, .events = POLLIN};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, milliseconds) > 0;
}

/// False once a signal asks the session to end, which then ends as `quit` does.
bool AwaitInput() {
    constexpr int kLookMilliseconds = 100;
    while (!fc::Engine::QuitRequested())
        if (InputIsWaiting(kLookMilliseconds))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    fc::drive::SessionSettings settings;
    std::pair size{settings.width, settings.height};
    CLI::App options("Plays Fare Crest from commands on standard input; see docs/drive.md.");
    options.add_option("--data-dir", settings.dataFolder, "Folder of the saves")->required();
    options.add_option("--seed", settings.seed);
    options.add_option("--size", size, "WIDTHxHEIGHT [1280x720]")->delimiter('x')->check(CLI::Range(64, 8192));
    options.add_option("--server", settings.roomServer, "Room server as HOST:PORT");
    options.add_flag("--realtime", settings.realtime, "Run on at real speed between commands");
    CLI11_PARSE(options, argc, argv);
    std::tie(settings.width, settings.height) = size;

    // With a buffer of its own, the stream can tell whether it holds a line already.
    std::ios::sync_with_stdio(false);
    // The session draws in its one window, as the game does, so it lets uploaded copies go as the game does.
    fc::AllowReleasingCpuCopies(true);
    fc::Engine::QuitOnSignals();
    fc::drive::Driver driver(settings);
    for (std::string line; !driver.IsFinished();) {
        if (settings.realtime && driver.session.HasStarted() && !InputIsWaiting())
            driver.session.RunFrame();
        else if (!AwaitInput() || !std::getline(std::cin, line))
            break;
        else if (!fc::Trim(line).empty())
            std::cout << fc::JsonText(driver.Execute(line)) << std::endl;
    }
    return 0;
}
