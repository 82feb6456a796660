#pragma once

#include "services/rooms/RoomTypes.h"

#include <climits>

// Every message of the room protocol. `Fields` declares its layout and ranges once, for writing and for reading: the
// writer cuts a value down to its range, and the reader refuses a packet that leaves it. A message's number on the wire
// is its place in ClientMessage or ServerMessage, so new ones go at the end.

namespace fc::services::protocol {

/// Sent with the connection request; raise it with any change in this file.
inline constexpr std::uint32_t kRevision = 1;
inline constexpr std::size_t kLargestClientPacket = 20 * 1024;
inline constexpr std::size_t kLargestServerPacket = 64 * 1024;

void PlayerNumber(auto& io, int& number) {
    io.Int(number, 1, INT_MAX);
}
void ObjectSlot(auto& io, int& slot) {
    io.Int(slot, 0, kMostObjectsPerPlayer - 1);
}

void Fields(auto& io, RoomPlayer& player) {
    io.Int(player.number, 0, INT_MAX);
    io.Text(player.nickname, kLongestNickname);
    io.Table(player.properties, kLongestPlayerValue);
}

void Fields(auto& io, RoomInfo& room) {
    io.Text(room.name, kLongestName);
    io.Int(room.maxPlayers, 1, kMostPlayersInRoom);
    io.Int(room.playerCount, 0, kMostPlayersInRoom);
    io.Bool(room.visible);
    io.Bool(room.open);
    io.Bool(room.removed);
    io.Table(room.properties, kLongestName);
}

// From a client

/// The first message. Clients with different versions never see each other's rooms.
struct Hello {
    std::string version;
};
void Fields(auto& io, Hello& message) {
    io.Text(message.version, kLongestKey);
}

struct JoinLobby {};
void Fields(auto&, JoinLobby&) {}

/// Create uses all of `room`, Join its name, and JoinRandom its size and the properties that must match.
struct EnterRoom {
    RoomRequest request = {};
    RoomInfo room;
    RoomPlayer player;
};
void Fields(auto& io, EnterRoom& message) {
    io.Enum(message.request, RoomRequest::JoinRandom);
    Fields(io, message.room);
    Fields(io, message.player);
}

struct LeaveRoom {};
void Fields(auto&, LeaveRoom&) {}

// In both directions. Where there is a sender or an owner, the server fills it in and ignores what a client claims.

struct Ping {
    double clientSeconds = 0, serverSeconds = 0;
};
void Fields(auto& io, Ping& message) {
    io.Seconds(message.clientSeconds);
    io.Seconds(message.serverSeconds);
}

/// From the master only.
struct RoomFlags {
    bool open = true, visible = true;
};
void Fields(auto& io, RoomFlags& message) {
    io.Bool(message.open);
    io.Bool(message.visible);
}

struct PlayerProperty {
    int player = 1;
    std::string key;
    PropertyValue value;
};
void Fields(auto& io, PlayerProperty& message) {
    PlayerNumber(io, message.player);
    io.Text(message.key, kLongestKey);
    io.Value(message.value, kLongestPlayerValue);
}

/// Puts an object into one of its owner's slots; an empty path empties the slot.
struct Spawn {
    int owner = 1, slot = 0;
    std::string path;
};
void Fields(auto& io, Spawn& message) {
    PlayerNumber(io, message.owner);
    ObjectSlot(io, message.slot);
    io.Text(message.path, kLongestName);
}

/// The only message that may be lost.
struct ObjectState {
    int owner = 1, slot = 0;
    double sentServerSeconds = 0;
    std::vector<StateValue> values;
};
void Fields(auto& io, ObjectState& message) {
    PlayerNumber(io, message.owner);
    ObjectSlot(io, message.slot);
    io.Seconds(message.sentServerSeconds);
    io.List(message.values, kMostStateValues, [&](StateValue& value) { io.Value(value, 0); });
}

/// From the master to the others.
struct RemoteCall {
    std::string name;
};
void Fields(auto& io, RemoteCall& message) {
    io.Text(message.name, kLongestKey);
}

struct ChatLine {
    std::string sender, text;
};
void Fields(auto& io, ChatLine& message) {
    io.Text(message.sender, kLongestNickname);
    io.Text(message.text, kLongestChatLine);
}

// From the server

struct Welcome {};
void Fields(auto&, Welcome&) {}

/// What has changed; on joining the lobby, every listed room.
struct RoomList {
    std::vector<RoomInfo> rooms;
};
void Fields(auto& io, RoomList& message) {
    io.List(message.rooms, kMostListingsPerMessage, [&](RoomInfo& room) { Fields(io, room); });
}

struct Refused {
    RoomRequest request = {};
    Refusal reason = {};
};
void Fields(auto& io, Refused& message) {
    io.Enum(message.request, RoomRequest::JoinRandom);
    io.Enum(message.reason, Refusal::AlreadyInRoom);
}

/// The players are in the order of entering: the first is the master and the last is the receiver.
struct Joined {
    RoomInfo room;
    std::vector<RoomPlayer> players;
};
void Fields(auto& io, Joined& message) {
    Fields(io, message.room);
    io.List(message.players, kMostPlayersInRoom, [&](RoomPlayer& player) { Fields(io, player); });
}

struct PlayerEntered {
    RoomPlayer player;
};
void Fields(auto& io, PlayerEntered& message) {
    Fields(io, message.player);
}

struct PlayerLeft {
    int player = 1;
};
void Fields(auto& io, PlayerLeft& message) {
    PlayerNumber(io, message.player);
}

using ClientMessage = std::variant<Hello, JoinLobby, EnterRoom, LeaveRoom, Ping, RoomFlags, PlayerProperty, Spawn,
                                   ObjectState, RemoteCall, ChatLine>;
using ServerMessage = std::variant<Welcome, RoomList, Refused, Joined, PlayerEntered, PlayerLeft, Ping, RoomFlags,
                                   PlayerProperty, Spawn, ObjectState, RemoteCall, ChatLine>;

struct Packet {
    std::string bytes;
    bool reliable = true;
};

Packet EncodeForServer(ClientMessage message);
Packet EncodeForClient(ServerMessage message);
/// Nothing for a packet that is short, long or out of range.
std::optional<ClientMessage> DecodeFromClient(std::string_view bytes);
std::optional<ServerMessage> DecodeFromServer(std::string_view bytes);

} // namespace fc::services::protocol
