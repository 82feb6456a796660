/*
 * Carries packets between peers over ENet and turns its events into TransportEvents. Listen or
 * Connect makes the host; after that, events arrive only through Poll, which services the host,
 * passes each event through Deliver and, with an impairment set, holds it until Release finds it
 * due. Send only queues, and the bytes leave with a later Poll, a Flush or the destructor. Peers
 * are named by their slot in the host's table, which ENet reuses once a connection has ended.
 */
#include "services/rooms/protocol/Transport.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <enet/enet.h>

#include <chrono>

namespace fc::services::protocol {
namespace {

// States have a channel of their own, so that they never wait for a lost reliable packet.
constexpr enet_uint8 kReliableChannel = 0, kStateChannel = 1, kChannelCount = 2;
// Long enough for a slow machine to load a city without answering.
constexpr enet_uint32 kTimeoutMilliseconds = 10000, kConnectTimeoutMilliseconds = 4000;
// Keeps a steady stream of packets from holding Poll forever.
constexpr int kMostRoundsPerPoll = 8;

ENetHost* CreateHost(const ENetAddress* local, int mostPeers, std::size_t largestPacket) {
    static const bool initialised = enet_initialize() == 0;
    ENetHost* host = initialised ? enet_host_create(local, mostPeers, kChannelCount, 0, 0) : nullptr;
    if (host) {
        host->maximumPacketSize = largestPacket;
        host->maximumWaitingData = 16 * largestPacket;
    }
    return host;
}

/// `handle` also hears whether a received packet is a state.
void Deliver(const ENetEvent& event, const std::function<void(const TransportEvent&, bool state)>& handle) {
    using enum TransportEvent::Kind;
    const PeerId peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // Frees the packet when `handle` returns, so the event's bytes are a view that must be
        // copied to be kept.
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, &enet_packet_destroy);
        handle({Received, peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength}},
               event.channelID == kStateChannel);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        const Parting parting =
            event.data == static_cast<enet_uint32>(Parting::Idle) ? Parting::Idle : Parting::Refused;
        handle({Disconnected, peer, {}, parting}, false);
    } else if (event.data != 0 && event.data != kRevision) {
        // The server sees the number given to enet_host_connect, while the client's own connect
        // event carries 0. Disconnecting at once raises no event on this side, so the handler
        // never hears of this peer.
        enet_peer_disconnect_now(event.peer, 0);
    } else {
        enet_peer_timeout(event.peer, 0, kTimeoutMilliseconds, kTimeoutMilliseconds);
        // Ten small states a second are no cause of congestion, and shedding them makes cars jump.
        enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
        handle({Connected, peer}, false);
    }
}

} // namespace

struct Transport::Held {
    double dueSeconds;
    TransportEvent::Kind kind;
    PeerId peer;
    std::string bytes;
    Parting parting;
};

struct Transport::Impaired {
    LinkImpairment settings;
    Rng rng;
    std::deque<Held> held;
};

Transport::Transport(_ENetHost* host) : host(host) {}

void Transport::Impair(LinkImpairment impairment, std::uint64_t seed) {
    impaired = impairment.IsOn() ? std::make_unique<Impaired>(Impaired{impairment, Rng(seed), {}}) : nullptr;
}

std::optional<Endpoint> Endpoint::Resolve(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    // `localhost:5000` gives port 5000, and `localhost` alone the default one, since substr(0,
    // npos) keeps the whole text. `localhost:70000` is refused.
    const std::optional<int> port = colon == text.npos ? kDefaultRoomPort : ParseInt(text.substr(colon + 1));
    ENetAddress address{};
    if (!port || *port < 0 || *port > UINT16_MAX || enet_address_set_host(&address, text.substr(0, colon).c_str()) != 0)
        return std::nullopt;
    return Endpoint{address.host, static_cast<std::uint16_t>(*port)};
}

std::unique_ptr<Transport> Transport::Listen(Endpoint local, int mostPeers, int mostPeersPerAddress) {
    const ENetAddress address{local.address, local.port};
    ENetHost* host = CreateHost(&address, mostPeers, kLargestClientPacket);
    if (!host)
        return nullptr;
    host->duplicatePeers = mostPeersPerAddress;
    // All clients share this one socket, so 4 MiB are asked for to hold what arrives between two
    // polls.
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    return std::unique_ptr<Transport>(new Transport(host));
}

std::unique_ptr<Transport> Transport::Connect(Endpoint server) {
    ENetHost* host = CreateHost(nullptr, 1, kLargestServerPacket);
    if (!host)
        return nullptr;
    auto transport = std::unique_ptr<Transport>(new Transport(host));
    const ENetAddress address{server.address, server.port};
    ENetPeer* peer = enet_host_connect(host, &address, kChannelCount, kRevision);
    if (!peer)
        return nullptr;
    // The handshake has only begun here. This timeout holds until Poll reports Connected, when
    // Deliver sets the longer one.
    enet_peer_timeout(peer, 0, kConnectTimeoutMilliseconds, kConnectTimeoutMilliseconds);
    return transport;
}

Transport::~Transport() {
    // Dropping a peer discards what is still queued for it, so last messages go out first. Drop
    // does nothing for a slot without a connection.
    Flush();
    for (std::size_t peer = 0; peer < host->peerCount; ++peer)
        Drop(static_cast<PeerId>(peer));
    enet_host_destroy(host);
}

void Transport::Send(PeerId peer, const Packet& packet) {
    const enet_uint32 flags = packet.reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* outgoing = enet_packet_create(packet.bytes.data(), packet.bytes.size(), flags);
    // ENet owns the packet once it is queued; after a refusal, such as for a peer no longer
    // connected, it is still ours to free.
    if (outgoing &&
        enet_peer_send(&host->peers[peer], packet.reliable ? kReliableChannel : kStateChannel, outgoing) < 0)
        enet_packet_destroy(outgoing);
}

void Transport::Drop(PeerId peer, Parting why) {
    enet_peer_disconnect_now(&host->peers[peer], static_cast<enet_uint32>(why));
}

void Transport::Poll(int waitMilliseconds, const std::function<void(const TransportEvent&)>& handle) {
    const auto take = [&](const TransportEvent& event, bool state) {
        if (!impaired)
            return handle(event);
        // Reliable packets are spared, as ENet would send a lost one again.
        if (state && impaired->rng.Chance(impaired->settings.lostStateShare))
            return;
        // Connects and disconnects wait as well, which keeps the events in order. The bytes are
        // copied because the packet is freed before Release runs.
        impaired->held.push_back({SteadySeconds() + impaired->settings.delaySeconds, event.kind, event.peer,
                                  std::string(event.bytes), event.parting});
    };
    // A service call walks every peer, so all that one call has queued is taken before the next.
    ENetEvent event;
    int round = 0;
    for (; round < kMostRoundsPerPoll; ++round) {
        if (enet_host_service(host, &event, round == 0 ? waitMilliseconds : 0) <= 0)
            break;
        do
            Deliver(event, take);
        while (enet_host_check_events(host, &event) > 0);
    }
    // The loop otherwise ends with a service call that found nothing and sent what was queued.
    // Stopping at the cap skips that call, so replies to the last round are sent here.
    if (round == kMostRoundsPerPoll)
        Flush();
    Release(handle);
}

void Transport::Release(const std::function<void(const TransportEvent&)>& handle) {
    // The delay is the same for all, so what came first is due first.
    while (impaired && !impaired->held.empty() && impaired->held.front().dueSeconds <= SteadySeconds()) {
        const Held next = std::move(impaired->held.front());
        impaired->held.pop_front();
        handle({next.kind, next.peer, next.bytes, next.parting});
    }
}

void Transport::Flush() {
    enet_host_flush(host);
}

std::uint16_t Transport::Port() const {
    return host->address.port;
}

// Counts from the first call in the process, so values compare only within it, and changes to the
// system clock do not move them.
double SteadySeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace fc::services::protocol
