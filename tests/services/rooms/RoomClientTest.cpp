/*
 * Tests room clients against a real server in the same process, over the local network. Ann and
 * Bob share one scene, so a search for components finds the objects of both, and the tests count
 * on that. Nothing arrives at once: after a request the tests run frames until a condition holds.
 * They cover objects that reach a late joiner, the causes reported for a lost connection, and a
 * server crowded with idle connections.
 */
#include "services/rooms/RoomClient.h"

#include "engine/scene/Template.h"
#include "services/rooms/host/RoomServer.h"
#include "services/rooms/protocol/Transport.h"
#include "support/EngineTest.h"

namespace fc::services {
namespace {

class RoomClientTest : public EngineTest {
protected:
    /// The network runs in real time, so frames must let some pass.
    bool Await(const std::function<bool()>& condition) {
        // The comma expression sleeps and then yields false, so the pause of 2 ms is taken just
        // when the condition does not hold yet.
        return RunUntil(
            [&] { return condition() || (std::this_thread::sleep_for(std::chrono::milliseconds(2)), false); }, 200);
    }
    void Connect(RoomClient& client) {
        client.serverAddress = "localhost:" + std::to_string(server->Port());
        // Decides which objects announced by others this client will create: "Cab" and nothing
        // else.
        client.mayInstantiate = [](const std::string& path) { return path == "Cab"; };
        client.Connect("1");
        ASSERT_TRUE(Await([&] { return client.IsConnected(); }));
    }

    // Declared before the clients, so it is destroyed after them. The port is picked at the start,
    // which is why Connect asks the server for it.
    std::unique_ptr<RoomServer> server = RoomServer::Start({.port = 0});
    RoomClient ann, bob;
};

TEST_F(RoomClientTest, ObjectsReachLateJoinersStreamAndEndWithTheirOwner) {
    // Both names get a template, so that "Forbidden" is held back by `mayInstantiate` and not for
    // want of one.
    for (const char* path : {"Cab", "Forbidden"})
        RegisterTemplate(path, [](GameObject&) {});
    Connect(ann);
    ann.CreateRoom({"Taxi"});
    ASSERT_TRUE(Await([&] { return ann.IsMaster(); }));
    ann.Instantiate("Forbidden");
    GameObject& cab = *ann.Instantiate("Cab");
    // Two values are sent, the second of them not a number.
    cab.Require<NetworkView>().onWrite.Add(&cab, [](auto& values) { values = {Vec3{1, 2, 3}, Vec3{NAN}}; });

    Connect(bob);
    // Stops Bob's queue at the moment he joins, before Ann's objects are created on his side. That
    // makes the count below certain: 2 views, both Ann's own.
    bob.onJoinedRoom.Add(&cab, [&] { bob.SetQueueRunning(false); });
    bob.JoinRoom("Taxi");
    ASSERT_TRUE(Await([&] { return bob.CurrentRoom() && ann.Players().size() == 2; }));
    EXPECT_EQ(GameObject::FindComponents<NetworkView>().size(), 2U);
    bob.SetQueueRunning(true);
    // 2 becomes 3, not 4: Bob makes a copy of the cab and refuses the other object.
    ASSERT_TRUE(Await([] { return GameObject::FindComponents<NetworkView>().size() == 3; }));

    const Ref<NetworkView> copy = GameObject::FindComponents<NetworkView>().back();
    EXPECT_EQ(copy->Owner().Name(), "Cab");
    EXPECT_FALSE(copy->IsMine());
    Vec3 position;
    // The first read gives the position. The second fails, so the value that is not a number does
    // not come through, and `position` stays as it was.
    copy->onRead.Add(&cab, [&](StateReader& reader) {
        EXPECT_TRUE(reader.Read(position));
        EXPECT_FALSE(reader.Read(position));
    });
    ASSERT_TRUE(Await([&] { return position == Vec3{1, 2, 3}; }));

    ann.Disconnect();
    ASSERT_TRUE(Await([&] { return bob.IsMaster(); }));
    // The reference turns false once its object is gone, so the copy went with its owner.
    EXPECT_FALSE(copy);
}

TEST_F(RoomClientTest, ALostServerAndABadAddressAreReported) {
    std::vector<DisconnectCause> causes;
    ann.onDisconnected.Add(&GameObject::Create("Lobby"), [&](DisconnectCause cause) { causes.push_back(cause); });
    Connect(ann);
    // Ending the server under a live connection must give ConnectionLost; the address without a
    // numeric port, tried next, must give Unreachable.
    server.reset();
    ASSERT_TRUE(Await([&] { return causes.size() == 1; }));
    ann.serverAddress = "localhost:port";
    ann.Connect("1");
    ASSERT_TRUE(Await([&] { return causes.size() == 2; }));
    EXPECT_EQ(causes, (std::vector{DisconnectCause::ConnectionLost, DisconnectCause::Unreachable}));
    // Without a connection the request is turned down at once.
    EXPECT_FALSE(ann.JoinRoom("Taxi"));
}

TEST_F(RoomClientTest, IdleConnectionsKeepNobodyOutAndAWaitingLobbyNoticesNothing) {
    constexpr int kSlots = 40, kIdlers = 50;
    // With Ann, 51 connections want 40 places. The limit per address is raised because they all
    // come from this machine; the total of 40 is reached first.
    server = RoomServer::Start({.port = 0, .mostConnections = kSlots, .mostConnectionsPerAddress = kIdlers});
    std::vector<DisconnectCause> causes;
    ann.onDisconnected.Add(&GameObject::Create("Lobby"), [&](DisconnectCause cause) { causes.push_back(cause); });
    Connect(ann);
    ann.JoinLobby();

    // Connections that greet and say nothing more, more of them than the server takes.
    const auto endpoint = protocol::Endpoint::Resolve("127.0.0.1:" + std::to_string(server->Port()));
    std::vector<std::unique_ptr<protocol::Transport>> idlers;
    for (int i = 0; i < kIdlers; ++i)
        idlers.push_back(protocol::Transport::Connect(endpoint.value()));
    int greeted = 0, refused = 0;
    const auto poll = [&] {
        // The idlers are bare transports that no frame serves, so they connect and greet only
        // while this is called.
        for (const auto& idler : idlers)
            idler->Poll(0, [&](const protocol::TransportEvent& event) {
                if (event.kind == protocol::TransportEvent::Kind::Connected) {
                    idler->Send(0, protocol::EncodeForServer(protocol::Hello{"1"}));
                    ++greeted;
                } else if (event.kind == protocol::TransportEvent::Kind::Disconnected) {
                    ++refused;
                }
            });
    };
    const auto awaitPolling = [&](const std::function<bool()>& condition) {
        const double deadline = protocol::SteadySeconds() + 15;
        // The inner test also ends the run when the 15 seconds are over, so the condition is asked
        // once more to tell success from a timeout.
        return RunUntil(
                   [&] {
                       poll();
                       std::this_thread::sleep_for(std::chrono::milliseconds(5));
                       return condition() || protocol::SteadySeconds() > deadline;
                   },
                   100'000) &&
               condition();
    };
    // Those that found the server full have given up.
    ASSERT_TRUE(awaitPolling([&] { return greeted >= kSlots - 1 && greeted + refused >= kIdlers; }));

    bob.serverAddress = ann.serverAddress;
    bob.Connect("1");
    // Bob gets in although the server was full, so idle connections must have given up their
    // places.
    ASSERT_TRUE(awaitPolling([&] { return bob.IsConnected(); }));
    bob.CreateRoom({"Taxi"});
    ASSERT_TRUE(awaitPolling([&] { return bob.IsMaster(); }));

    // Ann, the longest idle, was let go long ago; her next request finds its way all the same.
    ann.JoinRoom("Taxi");
    ASSERT_TRUE(awaitPolling([&] { return ann.CurrentRoom() && bob.Players().size() == 2; }));
    // Ann's lost place and her return are not reported to the game as a disconnection.
    EXPECT_TRUE(causes.empty());
}

} // namespace
} // namespace fc::services
