/*
 * Opens the listening transport, then hands it to a background thread that feeds its events to a
 * RoomDirectory and tends the directory between polls. From then on only that thread uses the
 * transport. Destroying the RoomServer makes its jthread request a stop and join, which the loop
 * notices after its current round.
 */
#include "services/rooms/host/RoomServer.h"

#include "services/rooms/host/RoomDirectory.h"

namespace fc::services {
namespace {

using namespace protocol;

constexpr int kPollMilliseconds = 20;
constexpr double kTendIntervalSeconds = 0.2;

void Serve(const std::stop_token& stop, std::unique_ptr<Transport> transport, int mostRooms, int mostPeers) {
    // The bound raw pointers stay valid because the directory is destroyed before `transport`.
    RoomDirectory directory(
        {std::bind_front(&Transport::Send, transport.get()), std::bind_front(&Transport::Drop, transport.get())},
        mostRooms, mostPeers);
    double tendedAt = 0;
    while (!stop.stop_requested()) {
        transport->Poll(kPollMilliseconds, [&](const auto& event) { directory.Handle(event, SteadySeconds()); });
        if (SteadySeconds() - tendedAt >= kTendIntervalSeconds)
            directory.Tend(tendedAt = SteadySeconds());
    }
}

} // namespace

std::unique_ptr<RoomServer> RoomServer::Start(const RoomServerSettings& settings) {
    const std::optional<Endpoint> local = Endpoint::Resolve(settings.bind + ':' + std::to_string(settings.port));
    auto transport =
        local ? Transport::Listen(*local, settings.mostConnections, settings.mostConnectionsPerAddress) : nullptr;
    if (!transport)
        return nullptr;
    auto server = std::make_unique<RoomServer>();
    // Read before the move below, which leaves `transport` null.
    server->port = transport->Port();
    server->thread = std::jthread(Serve, std::move(transport), settings.mostRooms, settings.mostConnections);
    return server;
}

} // namespace fc::services
