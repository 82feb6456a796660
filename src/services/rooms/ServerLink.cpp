/*
 * Looks up the server's address on a thread of its own, then connects, greets and exchanges
 * messages with it. Poll drives the steps after the lookup: it picks up the result, sends Hello
 * once connected, pings once a second, and sorts what arrives into clock answers and the inbox
 * that TakeMessage empties. A failed lookup, a disconnect or an undecodable packet sets ended,
 * after which Poll does nothing.
 */
#include "services/rooms/ServerLink.h"

#include <atomic>
#include <thread>

namespace fc::services {
namespace {

using namespace protocol;

constexpr std::size_t kMostQueuedMessages = 4096;
constexpr double kPingIntervalSeconds = 1;
// The best measurement ages, so that the clock follows a drift or a slower route.
constexpr double kRoundTripAgeing = 1.02;

} // namespace

// Shared with the thread, so a link may be destroyed while the lookup still runs. done is set
// after endpoint is written and tested before it is read, which keeps the two threads apart.
struct ServerLink::Lookup {
    std::optional<Endpoint> endpoint;
    std::atomic<bool> done = false;
};

ServerLink::ServerLink(const std::string& address, std::string version, protocol::LinkImpairment impairment)
    : version(std::move(version)), impairment(impairment), lookup(std::make_shared<Lookup>()) {
    std::thread([address, result = lookup] {
        result->endpoint = Endpoint::Resolve(address);
        result->done = true;
    }).detach();
}

void ServerLink::FinishLookup() {
    if (lookup->endpoint)
        transport = Transport::Connect(*lookup->endpoint);
    if (transport)
        transport->Impair(impairment);
    ended = !transport;
    lookup.reset();
}

void ServerLink::Poll(bool wantStates) {
    if (lookup && lookup->done)
        FinishLookup();
    if (!transport || ended)
        return;

    transport->Poll(0, [&](const TransportEvent& event) {
        switch (event.kind) {
            case TransportEvent::Kind::Connected:
                connected = true;
                Send(Hello{version});
                break;
            case TransportEvent::Kind::Received: Receive(event.bytes, wantStates); break;
            case TransportEvent::Kind::Disconnected:
                ended = true;
                letGo = event.parting == Parting::Idle;
                break;
        }
    });
    if (connected && SteadySeconds() >= nextPingSeconds) {
        nextPingSeconds = SteadySeconds() + kPingIntervalSeconds;
        Send(Ping{SteadySeconds()});
        // Sent at once, so that time spent buffered does not count towards the round trip.
        Flush();
    }
}

void ServerLink::Receive(std::string_view bytes, bool wantStates) {
    std::optional<ServerMessage> message = DecodeFromServer(bytes);
    // Letting 4096 messages pile up, as in a long pause, ends the connection too.
    if (!message || inbox.size() >= kMostQueuedMessages)
        ended = true;
    else if (const auto* answer = std::get_if<Ping>(&*message))
        AdjustClock(*answer);
    else if (wantStates || !std::holds_alternative<ObjectState>(*message))
        inbox.push_back(std::move(*message));
}

void ServerLink::AdjustClock(const Ping& answer) {
    // The quickest round trip is the one least likely to have been lopsided.
    const double roundTrip = SteadySeconds() - answer.clientSeconds;
    bestRoundTripSeconds *= kRoundTripAgeing;
    if (roundTrip > bestRoundTripSeconds)
        return;
    bestRoundTripSeconds = roundTrip;
    // Sent at 10.0 and answered at 10.2 with a server time of 50.0, the answer is taken to be 0.1
    // old: the offset is 50.1 - 10.2 = 39.9.
    clockOffsetSeconds = answer.serverSeconds + roundTrip / 2 - SteadySeconds();
}

std::optional<ServerMessage> ServerLink::TakeMessage() {
    if (inbox.empty())
        return std::nullopt;
    ServerMessage message = std::move(inbox.front());
    inbox.pop_front();
    return message;
}

void ServerLink::Send(ClientMessage message) {
    if (connected)
        transport->Send(0, EncodeForServer(std::move(message)));
}

void ServerLink::Flush() {
    if (connected)
        transport->Flush();
}

} // namespace fc::services
