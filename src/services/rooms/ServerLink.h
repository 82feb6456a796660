#pragma once

#include "services/rooms/protocol/Transport.h"

#include <deque>

namespace fc::services {

/// One connection to a room server, from the name lookup to its end. It keeps the server's clock and queues the rest.
class ServerLink {
public:
    /// `address` is HOST or HOST:PORT. Never blocks.
    ServerLink(const std::string& address, std::string version, protocol::LinkImpairment impairment = {});

    /// Exchanges packets. States are not queued unless they are wanted.
    void Poll(bool wantStates);
    std::optional<protocol::ServerMessage> TakeMessage();
    /// Ignored until the connection stands.
    void Send(protocol::ClientMessage message);
    void Flush();

    /// The server could not be reached, has gone, or has talked nonsense.
    bool HasEnded() const { return ended; }
    /// The server ended it for being idle, which is no fault: a new link may be made at any time.
    bool WasLetGo() const { return letGo; }
    double ServerSeconds() const { return protocol::SteadySeconds() + clockOffsetSeconds; }

private:
    struct Lookup;

    void FinishLookup();
    void Receive(std::string_view bytes, bool wantStates);
    void AdjustClock(const protocol::Ping& answer);

    std::string version;
    protocol::LinkImpairment impairment;
    std::shared_ptr<Lookup> lookup;
    std::unique_ptr<protocol::Transport> transport;
    std::deque<protocol::ServerMessage> inbox;
    bool connected = false, ended = false, letGo = false;
    double clockOffsetSeconds = 0, bestRoundTripSeconds = 1e9, nextPingSeconds = 0;
};

} // namespace fc::services
