#pragma once

#include "services/rooms/protocol/Messages.h"

#include <deque>
#include <functional>
#include <memory>

struct _ENetHost;

namespace fc::services::protocol {

/// An IPv4 address and a UDP port.
struct Endpoint {
    std::uint32_t address = 0;
    std::uint16_t port = kDefaultRoomPort;

    /// From HOST or HOST:PORT. Looking up a name can take seconds.
    static std::optional<Endpoint> Resolve(const std::string& text);
};

/// A place in a Transport's table of connections; it is used again after a disconnect.
using PeerId = int;

/// Why a server ends a connection, as the other end hears it.
enum class Parting : std::uint32_t {
    Refused,
    /// Nothing was wrong: the peer was in no room and asked for nothing for a while, and may come back at any time.
    Idle,
};

struct TransportEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind;
    PeerId peer;
    /// Only valid during the call.
    std::string_view bytes = {};
    /// Of a disconnect that the other end asked for; anything else reads as Refused.
    Parting parting = Parting::Refused;
};

/// A bad network made on purpose, to try the game on: what arrives is held back by the delay, and of the states
/// (which are never sent again) that share are lost.
struct LinkImpairment {
    float lostStateShare = 0;
    double delaySeconds = 0;

    bool IsOn() const { return lostStateShare > 0 || delaySeconds > 0; }
};

/// Connections over UDP, through ENet. Nothing is encrypted. One thread at a time may use it.
class Transport {
public:
    /// Null if the port cannot be had. Port 0 takes any free one.
    static std::unique_ptr<Transport> Listen(Endpoint local, int mostPeers, int mostPeersPerAddress);
    /// Starts connecting; the server is peer 0.
    static std::unique_ptr<Transport> Connect(Endpoint server);
    /// Tells every peer.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    void Send(PeerId peer, const Packet& packet);
    /// Ends the connection at once; no event follows. The peer hears why, unless the notice is lost.
    void Drop(PeerId peer, Parting why = Parting::Refused);
    /// Waits at most that long for traffic, hands over all that has come, and sends what is queued.
    void Poll(int waitMilliseconds, const std::function<void(const TransportEvent&)>& handle);
    void Flush();
    std::uint16_t Port() const;
    /// From now on, for everything that arrives.
    void Impair(LinkImpairment impairment, std::uint64_t seed = 1);

private:
    struct Held;
    struct Impaired;

    explicit Transport(_ENetHost* host);
    /// Hands over what the impairment has held long enough.
    void Release(const std::function<void(const TransportEvent&)>& handle);

    _ENetHost* host;
    std::unique_ptr<Impaired> impaired;
};

/// A clock that neither jumps nor follows the game's time scale.
double SteadySeconds();

} // namespace fc::services::protocol
