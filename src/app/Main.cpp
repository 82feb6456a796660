#include "app/Game.h"
#include "app/WindowLoop.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GpuCopy.h"
#include "engine/scene/Engine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <random>

int main(int argc, char** argv) {
    fc::GameSettings settings;
    CLI::App options("Fare Crest: drive a taxi through four cities.");
    options.add_option("--data-dir", settings.engine.dataFolder, "Folder of the saves [$XDG_DATA_HOME/farecrest]");
    options.add_option("--server", settings.roomServer, "Room server as HOST:PORT [the one on this machine]");
    CLI11_PARSE(options, argc, argv);
    settings.engine.seed = std::random_device{}();

    // Ended by the system, the game leaves as when its window is closed, saving the drive on the way.
    fc::Engine::QuitOnSignals();
    try {
        fc::Window window({.title = "Fare Crest"});
        // The one window: what is uploaded need not stay on the processor too.
        fc::AllowReleasingCpuCopies(true);
        fc::Game game(settings);
        fc::RunWindowLoop(window, [&](float seconds) { game.RunFrame(seconds); });
    } catch (const fc::WindowError& error) {
        fmt::print(stderr, "Fare Crest cannot start: {}\n", error.what());
        return 1;
    }
    return 0;
}
