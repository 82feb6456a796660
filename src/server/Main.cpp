/*
 * Reads the options, starts the room server and waits for SIGINT or SIGTERM, returning 0 then and
 * 1 if the server cannot start.
 */
#include "engine/core/Log.h"
#include "services/rooms/host/RoomServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) {
    fc::services::RoomServerSettings settings;
    CLI::App options("The room server of Fare Crest. Its traffic is not encrypted.");
    options.option_defaults()->always_capture_default();
    options.add_option("--bind", settings.bind, "Address to listen on; 0.0.0.0 for every network");
    options.add_option("--port", settings.port, "UDP port; 0 for any free one");
    options.add_option("--connections-per-address", settings.mostConnectionsPerAddress, "Players behind one address")
        ->check(CLI::Range(1, settings.mostConnections));
    // Returns from main on a bad option or a request for help.
    CLI11_PARSE(options, argc, argv);

    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto server = fc::services::RoomServer::Start(settings);
    if (!server) {
        fc::Log::Error("Cannot listen on {}:{}", settings.bind, settings.port);
        return 1;
    }
    // Asks the server for its port, since the setting may be 0.
    fmt::print("Listening on {}:{}\n", settings.bind, server->Port());
    // Pushes the line out now, as sigwait may block for long and piped output is buffered.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
