/*
 * Sends numbered packets of two kinds over a real link between two Transports and checks what the
 * client's impairment does to them. Both ends live on this one thread, so each loop polls them in
 * turn. Arrivals are recorded with their time and judged only after the sending and listening are
 * over.
 */
#include "services/rooms/protocol/Transport.h"

#include <gtest/gtest.h>

#include <thread>

namespace fc::services::protocol {
namespace {

/// A server and a client on this machine, the client's hearing impaired.
TEST(TransportTest, AnImpairedLinkLosesStatesAndHoldsBackEverything) {
    // Port 0 lets the system choose a free one, which the client then asks the server for.
    const auto server = Transport::Listen({0x0100007F, 0}, 4, 4);
    ASSERT_TRUE(server);
    const auto client = Transport::Connect({0x0100007F, server->Port()});
    ASSERT_TRUE(client);
    constexpr double kDelaySeconds = 0.1;
    client->Impair({.lostStateShare = 0.3f, .delaySeconds = kDelaySeconds});

    std::optional<PeerId> peer;
    bool connected = false;
    for (int round = 0; round < 200 && !(peer && connected); ++round) {
        server->Poll(5, [&](const TransportEvent& event) {
            if (event.kind == TransportEvent::Kind::Connected)
                peer = event.peer;
        });
        client->Poll(5,
                     [&](const TransportEvent& event) { connected |= event.kind == TransportEvent::Kind::Connected; });
    }
    ASSERT_TRUE(peer && connected);

    constexpr int kEach = 400;
    std::vector<std::pair<double, std::string>> heard;
    // Taken before the first packet goes out, so that the measured delay can only come out longer
    // than the real one, never shorter.
    const double sent = SteadySeconds();
    for (int i = 0; i < kEach; ++i) {
        // The flag tells the kinds apart: states go with false and may be lost, lines with true
        // and must all arrive.
        server->Send(*peer, {"state " + std::to_string(i), false});
        server->Send(*peer, {"line " + std::to_string(i), true});
    }
    server->Flush();
    for (const double end = SteadySeconds() + 1.5; SteadySeconds() < end;) {
        server->Poll(2, [](const TransportEvent&) {});
        client->Poll(2, [&](const TransportEvent& event) {
            if (event.kind == TransportEvent::Kind::Received)
                heard.emplace_back(SteadySeconds(), std::string(event.bytes));
        });
    }

    int states = 0, lines = 0;
    for (const auto& [when, bytes] : heard) {
        EXPECT_GE(when - sent, kDelaySeconds) << bytes;
        (bytes.starts_with("state") ? states : lines) += 1;
    }
    EXPECT_EQ(lines, kEach) << "what is sent again is only held back";
    // A loss of 0.3 leaves about 280 of 400 states. The bounds of 240 and 320 leave space for
    // chance.
    EXPECT_GT(states, kEach * 6 / 10);
    EXPECT_LT(states, kEach * 8 / 10);
}

} // namespace
} // namespace fc::services::protocol
