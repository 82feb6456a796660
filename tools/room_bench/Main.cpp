// Fills a room server on this machine with driving players and measures how long their states take to be relayed.

#include "engine/core/Log.h"
#include "services/rooms/host/RoomServer.h"
#include "services/rooms/protocol/Transport.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using namespace fc;
using namespace fc::services;
using namespace fc::services::protocol;

// Also the limit of each room, so a full crew is a full room, and the number of turns that a tick
// is divided into.
constexpr int kPlayersPerRoom = 4;
// The time between two states of the same player.
constexpr double kTickSeconds = 1.0 / kSerializationRate;
// Delays from this first stretch, in which the crews join, are thrown away.
constexpr double kWarmUpSeconds = 3;

/// A room's players. The first creates it, and the others join when that has worked.
class Crew {
public:
    Crew(Endpoint server, int index, double firstTickSeconds)
        : room{.name = fmt::format("Room{}", index), .maxPlayers = kPlayersPerRoom}, server(server),
          nextTickSeconds(firstTickSeconds) {}

    bool IsFull() const { return joined == kPlayersPerRoom; }

    /// Each player in turn sends a state, and the crew waits for it at the other three.
    void Run(std::vector<double>& delays) {
        // Returns at once when nothing is due, so that one thread can go round many crews.
        if (SteadySeconds() < nextTickSeconds)
            return;
        // Counted from the due time and not from now, so a late crew catches up and the rate
        // holds. Four turns make one tick, in which each player sends once.
        nextTickSeconds += kTickSeconds / kPlayersPerRoom;
        // Connects the next player when all earlier ones have joined, so at most one is on its way
        // in.
        if (!IsFull() && std::ssize(players) == joined)
            players.push_back(Transport::Connect(server));
        if (IsFull())
            Send(*players[turn++ % kPlayersPerRoom], CarState());
        // Until the crew is full the deadline is now, and the loop below polls just once.
        const double deadline = SteadySeconds() + (IsFull() ? kTickSeconds : 0);
        awaited = kPlayersPerRoom - 1;
        do
            for (const auto& player : players)
                player->Poll(0, [&](const TransportEvent& event) { Handle(*player, event, delays); });
        while (awaited > 0 && SteadySeconds() < deadline);
    }

private:
    // The time stamp is the one value that changes; Handle subtracts it on arrival. Both ends are
    // in this process, so they share a clock.
    static ObjectState CarState() {
        return {
            1, 0, SteadySeconds(), {Vec3{}, Vec3{}, Quat{}, true, true, true, true, true, true, 0, Vec3{}, true, 0}};
    }

    // Flushes each message, as time spent in a queue here would count as relay delay.
    static void Send(Transport& player, ClientMessage message) {
        player.Send(0, EncodeForServer(std::move(message)));
        player.Flush();
    }

    void Handle(Transport& player, const TransportEvent& event, std::vector<double>& delays) {
        if (event.kind == TransportEvent::Kind::Connected) {
            Send(player, Hello{"bench"});
            Send(player, EnterRoom{joined == 0 ? RoomRequest::Create : RoomRequest::Join, room});
            Send(player, Spawn{1, 0, "Car"});
        } else if (const auto message = DecodeFromServer(event.bytes)) {
            joined += std::holds_alternative<Joined>(*message);
            if (const auto* state = std::get_if<ObjectState>(&*message)) {
                // A state that arrives after its round's deadline is still measured, by whichever
                // later poll meets it.
                delays.push_back(SteadySeconds() - state->sentServerSeconds);
                --awaited;
            }
        }
    }

    RoomInfo room;
    Endpoint server;
    std::vector<std::unique_ptr<Transport>> players;
    double nextTickSeconds;
    int joined = 0, turn = 0, awaited = 0;
};

/// In a process of its own, so that its time and memory can be read apart.
pid_t StartServer(std::uint16_t port) {
    // Called before the client threads start, since a forked child gets a copy of the calling
    // thread alone.
    const pid_t child = fork();
    if (child == 0) {
        // All clients come from one address: 300 rooms, the most allowed, of 4 players make 1200.
        // The server lives as long as this scope, which pause() holds open.
        if (const auto server = RoomServer::Start({.port = port, .mostConnectionsPerAddress = 1200}))
            pause();
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        _exit(1);
    }
    return child;
}

} // namespace

int main(int argc, char** argv) {
    int roomCount = 250, threadCount = 5;
    double seconds = 10;
    std::uint16_t port = kDefaultRoomPort + 1;
    CLI::App options("Measures the room server on loopback.");
    options.add_option("--rooms", roomCount)->check(CLI::Range(1, 300));
    options.add_option("--threads", threadCount, "Threads that play the clients")->check(CLI::Range(1, 64));
    options.add_option("--seconds", seconds)->check(CLI::Range(1, 600));
    options.add_option("--port", port);
    CLI11_PARSE(options, argc, argv);

    // Raises the soft limit to the hard one, as 250 rooms already mean 1000 client connections.
    // Done before the fork so that the server inherits it.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const pid_t server = StartServer(port);
    const Endpoint endpoint = *Endpoint::Resolve(fmt::format("127.0.0.1:{}", port));
    std::vector<Crew> crews;
    // Spreads the first turns evenly over a quarter of a tick, so the rooms do not send in bursts.
    for (int i = 0; i < roomCount; ++i)
        crews.emplace_back(endpoint, i, SteadySeconds() + kTickSeconds / kPlayersPerRoom * i / roomCount);

    std::vector<std::vector<double>> delaysByThread(threadCount);
    // Each thread takes every threadCount-th crew and fills its own list, so no lock is needed.
    // With 5 threads, thread 1 plays crews 1, 6, 11 and so on.
    const auto play = [&](int thread) {
        std::vector<double> warmUp;
        while (SteadySeconds() < kWarmUpSeconds + seconds)
            for (int i = thread; i < roomCount; i += threadCount)
                crews[i].Run(SteadySeconds() < kWarmUpSeconds ? warmUp : delaysByThread[thread]);
    };
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < threadCount; ++thread)
        threads.emplace_back(play, thread);
    // Destroying the threads joins them; the delays may be read only after that.
    threads.clear();

    rusage usage{};
    kill(server, SIGKILL);
    // Reaps the server and yields the usage of that one process.
    wait4(server, nullptr, 0, &usage);
    std::vector<double> delays;
    for (const std::vector<double>& some : delaysByThread)
        delays.insert(delays.end(), some.begin(), some.end());
    if (delays.empty()) {
        Log::Error("No state was relayed");
        return 1;
    }
    std::ranges::sort(delays);
    const auto secondsOf = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    // Each state sent counts once for each player it reaches, so up to three times.
    fmt::print("{} full rooms, {:.0f} states delivered a second\n", std::ranges::count_if(crews, &Crew::IsFull),
               double(delays.size()) / seconds);
    // With 1000 sorted delays these are the elements 500 and 990.
    fmt::print("relay delay: median {:.2f} ms, p99 {:.2f} ms\n", delays[delays.size() / 2] * 1000,
               delays[delays.size() * 99 / 100] * 1000);
    // The processor time includes the warm-up, so the divisor does too: 6.5 s used over 3 + 10 s
    // is 50 %. Linux gives the peak memory in kilobytes.
    fmt::print("server: {:.0f} % of a core, {:.1f} MB resident\n",
               100 * (secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)) / (kWarmUpSeconds + seconds),
               double(usage.ru_maxrss) / 1024);
}
