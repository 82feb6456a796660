#pragma once

#include "engine/core/Random.h"
#include "services/rooms/protocol/Transport.h"

#include <array>

namespace fc::services::protocol {

/// The rules of the room server, apart from any socket: who is where, and who may say what to whom.
/// A malformed packet or a flood drops its sender; a well-formed request that is not allowed is ignored.
class RoomDirectory {
public:
    struct Output {
        std::function<void(PeerId, const Packet&)> send;
        std::function<void(PeerId, Parting)> drop;
    };

    /// `mostPeers` is what the transport takes; idle peers are let go before it is reached.
    RoomDirectory(Output output, int mostRooms, int mostPeers = INT_MAX)
        : output(std::move(output)), mostRooms(mostRooms), mostPeers(mostPeers) {}

    void Handle(const TransportEvent& event, double nowSeconds);
    /// Sends the lobby its changes, drops connections that never said hello and lets idle ones go. Call it a few times
    /// a second.
    void Tend(double nowSeconds);

private:
    /// A token bucket.
    struct Allowance {
        bool Spend(double nowSeconds);

        double perSecond, most;
        double left = most, countedAt = 0;
    };

    /// The version, then the name.
    using RoomKey = std::pair<std::string, std::string>;
    struct Room;

    struct Client {
        PeerId peer = 0;
        double connectedAt = 0;
        /// When it last asked for anything; pings do not count.
        double askedAt = 0;
        std::optional<std::string> version;
        bool inLobby = false;
        Room* room = nullptr;
        RoomPlayer player;
        std::array<std::string, kMostObjectsPerPlayer> objectPaths;
        Allowance messages{40, 400}, chatLines{1, 5}, lobbyLists{0.5, 5};
    };

    struct Room {
        bool IsListed() const { return info.visible && info.playerCount < info.maxPlayers; }

        RoomKey key;
        RoomInfo info;
        /// In the order of entering; the first is the master.
        std::vector<Client*> members;
        int lastPlayerNumber = 0;
    };

    void On(Client& client, Hello& message);
    void On(Client& client, JoinLobby& message);
    void On(Client& client, EnterRoom& message);
    void On(Client& client, LeaveRoom& message);
    void On(Client& client, Ping& message);
    void On(Client& client, RoomFlags& message);
    void On(Client& client, PlayerProperty& message);
    void On(Client& client, Spawn& message);
    void On(Client& client, ObjectState& message);
    void On(Client& client, RemoteCall& message);
    void On(Client& client, ChatLine& message);

    void Receive(Client& client, std::string_view bytes);
    std::variant<Room*, Refusal> Create(const std::string& version, RoomInfo wanted);
    std::variant<Room*, Refusal> FindByName(const std::string& version, const RoomInfo& wanted);
    std::variant<Room*, Refusal> FindAtRandom(const std::string& version, const RoomInfo& wanted);
    void Admit(Client& client, Room& room, const RoomPlayer& profile);
    /// Names are unique within a room, so that nobody speaks as another: a clashing one gets a number, as a room name
    /// does.
    static std::string UniqueName(const Room& room, const std::string& wanted);
    void Leave(Client& client);
    void Forget(PeerId peer);
    void Drop(PeerId peer, std::string_view why, Parting parting = Parting::Refused);
    void LetIdlePeersGo();
    static bool IsMaster(const Client& client) { return client.room && client.room->members.front() == &client; }

    /// Call before changing anything that the lobby shows.
    void NoteChange(const Room& room) { changedRooms[room.key] |= room.IsListed(); }
    void PublishChanges();
    void Send(const Client& client, ServerMessage message) const;
    void SendToRoom(const Room& room, ServerMessage message, const Client* except = nullptr) const;

    Output output;
    int mostRooms, mostPeers;
    double now = 0;
    Rng dice;
    std::map<PeerId, Client> clients;
    std::map<RoomKey, Room> rooms;
    /// With whether the lobby may have seen the room.
    std::map<RoomKey, bool> changedRooms;
};

} // namespace fc::services::protocol
