/*
 * Keeps the clients and rooms of a server, answers requests and relays what players send to the
 * rest of their room. Handle passes a packet to Receive, which checks and decodes it and hands it
 * to the matching On; Tend, to be called regularly, drops silent or idle peers and sends lobby
 * changes. A client points to its room and the room to its members, so a client has to go through
 * Leave before it is erased. Both entry points set now first, and the time limits and allowances
 * count from it.
 */
#include "services/rooms/host/RoomDirectory.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace fc::services::protocol {
namespace {

constexpr double kHelloDeadlineSeconds = 10;
/// A peer in no room that has asked for nothing this long is let go; its client comes back with its next request.
constexpr double kIdleSeconds = 60;
/// Sooner while the server is nearly full, so that a player who comes can always get in.
constexpr double kIdleSecondsWhenCrowded = 1;
constexpr int kCrowdedReserveDivisor = 20;

void MakePlain(PropertyValue& value, int mostBytes) {
    if (auto* text = std::get_if<std::string>(&value))
        *text = PlainText(*text, mostBytes);
}

// Yields at least one packet, so a newcomer to an empty lobby still gets a list. 40 listings go
// out as 16, 16 and 8.
std::vector<Packet> ListPackets(const std::vector<RoomInfo>& listings) {
    std::vector<Packet> packets;
    for (auto first = listings.begin(); packets.empty() || first != listings.end();) {
        const auto last = first + std::min<std::ptrdiff_t>(kMostListingsPerMessage, listings.end() - first);
        packets.push_back(EncodeForClient(RoomList{{std::exchange(first, last), last}}));
    }
    return packets;
}

} // namespace

// Refills by the time passed, up to most, then takes one. With most 5, perSecond 2 and 0.5 left, a
// call one second later finds 2.5 and leaves 1.5. A refusal costs nothing.
bool RoomDirectory::Allowance::Spend(double nowSeconds) {
    left = std::min(most, left + (nowSeconds - std::exchange(countedAt, nowSeconds)) * perSecond);
    if (left < 1)
        return false;
    --left;
    return true;
}

void RoomDirectory::Handle(const TransportEvent& event, double nowSeconds) {
    now = nowSeconds;
    if (event.kind == TransportEvent::Kind::Received) {
        if (const auto sender = clients.find(event.peer); sender != clients.end())
            Receive(sender->second, event.bytes);
        return;
    }
    // A connect also clears what is left under the same peer id, so the client starts fresh.
    Forget(event.peer);
    if (event.kind == TransportEvent::Kind::Connected)
        clients[event.peer] = {.peer = event.peer, .connectedAt = now, .askedAt = now};
}

void RoomDirectory::Receive(Client& client, std::string_view bytes) {
    // Drop erases the client, so the reference is dead after it and the method has to return.
    if (!client.messages.Spend(now))
        return Drop(client.peer, "too many messages");
    std::optional<ClientMessage> message = DecodeFromClient(bytes);
    // Hello has to come first and once: the two sides are equal for a Hello when the version is
    // already known, and for anything else while it is not.
    if (!message || std::holds_alternative<Hello>(*message) == client.version.has_value())
        return Drop(client.peer, "a malformed packet");
    // Clients ping by themselves each second, so a ping is no sign of use.
    if (!std::holds_alternative<Ping>(*message))
        client.askedAt = now;
    std::visit([&](auto& held) { On(client, held); }, *message);
}

void RoomDirectory::Tend(double nowSeconds) {
    now = nowSeconds;
    for (auto next = clients.begin(); next != clients.end();) {
        // Moves on before Drop can erase the element.
        const Client& client = (next++)->second;
        if (!client.version && now - client.connectedAt > kHelloDeadlineSeconds)
            Drop(client.peer, "no greeting");
    }
    LetIdlePeersGo();
    PublishChanges();
}

void RoomDirectory::LetIdlePeersGo() {
    // Only peers in no room: one who drives is never let go for being quiet.
    std::vector<const Client*> idle;
    for (const auto& [peer, client] : clients)
        if (client.version && !client.room && now - client.askedAt > kIdleSecondsWhenCrowded)
            idle.push_back(&client);
    std::ranges::sort(idle, {}, &Client::askedAt);
    // With mostPeers 100 the reserve is 5. At 98 clients crowding is 98 - 95 = 3, so the three
    // longest idle leave after one second and the others after sixty.
    const std::int64_t reserve = std::max(1, mostPeers / kCrowdedReserveDivisor);
    std::int64_t crowding = std::ssize(clients) - (mostPeers - reserve);
    std::vector<PeerId> leaving;
    for (const Client* client : idle)
        if (crowding-- > 0 || now - client->askedAt > kIdleSeconds)
            leaving.push_back(client->peer);
    for (const PeerId peer : leaving)
        Drop(peer, "idle", Parting::Idle);
}

void RoomDirectory::On(Client& client, Hello& message) {
    client.version = std::move(message.version);
    Send(client, Welcome{});
}

void RoomDirectory::On(Client& client, JoinLobby&) {
    // Spend comes last, so a request that is ignored anyway uses up no allowance.
    if (client.room || client.inLobby || !client.lobbyLists.Spend(now))
        return;
    client.inLobby = true;
    std::vector<RoomInfo> listings;
    for (const auto& [key, room] : rooms)
        if (key.first == *client.version && room.IsListed())
            listings.push_back(room.info);
    for (const Packet& packet : ListPackets(listings))
        output.send(client.peer, packet);
}

void RoomDirectory::On(Client& client, EnterRoom& message) {
    // Cleaned before the lookup, so that creating and joining compare the same text.
    message.room.name = PlainText(message.room.name, kLongestName);
    std::variant<Room*, Refusal> found = Refusal::AlreadyInRoom;
    if (!client.room) {
        switch (message.request) {
            case RoomRequest::Create: found = Create(*client.version, message.room); break;
            case RoomRequest::Join: found = FindByName(*client.version, message.room); break;
            case RoomRequest::JoinRandom: found = FindAtRandom(*client.version, message.room); break;
        }
    }
    if (const auto* refusal = std::get_if<Refusal>(&found))
        Send(client, Refused{message.request, *refusal});
    else
        Admit(client, *std::get<Room*>(found), message.player);
}

auto RoomDirectory::Create(const std::string& version, RoomInfo wanted) -> std::variant<Room*, Refusal> {
    const RoomKey key{version, wanted.name};
    if (wanted.name.empty() || rooms.contains(key))
        return Refusal::NameTaken;
    if (std::ssize(rooms) >= mostRooms)
        return Refusal::ServerFull;
    for (auto& [name, value] : wanted.properties)
        MakePlain(value, kLongestName);
    // The room is still empty and is erased only when its last player leaves, so the caller has to
    // admit someone.
    return &(rooms[key] = {key, {wanted.name, wanted.maxPlayers, wanted.visible, std::move(wanted.properties)}});
}

// Hidden rooms are found too, by whoever knows the name. A room both full and closed is reported
// as full.
auto RoomDirectory::FindByName(const std::string& version, const RoomInfo& wanted) -> std::variant<Room*, Refusal> {
    const auto found = rooms.find({version, wanted.name});
    if (found == rooms.end())
        return Refusal::NoSuchRoom;
    const RoomInfo& info = found->second.info;
    if (info.playerCount >= info.maxPlayers)
        return Refusal::RoomFull;
    if (!info.open)
        return Refusal::RoomClosed;
    return &found->second;
}

auto RoomDirectory::FindAtRandom(const std::string& version, const RoomInfo& wanted) -> std::variant<Room*, Refusal> {
    std::vector<Room*> matches;
    // includes needs sorted ranges, which the maps are by key. Each wanted property must be
    // present with an equal value; wanting none matches any.
    for (auto& [key, room] : rooms)
        if (key.first == version && room.IsListed() && room.info.open && room.info.maxPlayers == wanted.maxPlayers &&
            std::ranges::includes(room.info.properties, wanted.properties))
            matches.push_back(&room);
    if (matches.empty())
        return Refusal::NoMatch;
    return dice.Pick(matches);
}

void RoomDirectory::Admit(Client& client, Room& room, const RoomPlayer& profile) {
    // Noted before the room changes, because PublishChanges needs to know whether it was listed
    // until now.
    NoteChange(room);
    client.inLobby = false;
    client.room = &room;
    client.objectPaths = {};
    // Numbers only go up, so a leaver's number is not given out again.
    client.player = {++room.lastPlayerNumber, UniqueName(room, PlainText(profile.nickname, kLongestNickname))};
    if (const auto car = profile.properties.find(kCarProperty); car != profile.properties.end())
        MakePlain(client.player.properties.insert(*car).first->second, kLongestPlayerValue);

    // Sent before the client joins members, so the newcomer gets only Joined, whose last player is
    // itself.
    SendToRoom(room, PlayerEntered{client.player});
    room.members.push_back(&client);
    ++room.info.playerCount;

    Joined joined{room.info};
    for (const Client* member : room.members)
        joined.players.push_back(member->player);
    Send(client, std::move(joined));
    // Spawns follow Joined, because a client ignores objects of players it does not know.
    for (const Client* member : room.members)
        for (int slot = 0; slot < kMostObjectsPerPlayer; ++slot)
            if (!member->objectPaths[slot].empty())
                Send(client, Spawn{member->player.number, slot, member->objectPaths[slot]});
}

std::string RoomDirectory::UniqueName(const Room& room, const std::string& wanted) {
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(room.members, [&](const Client* member) { return member->player.nickname == name; });
    };
    std::string name = wanted;
    // A second Ann becomes Ann_1 and a third Ann_2. The name is cut so that the suffix fits: with
    // _1, 62 of the 64 bytes remain for it.
    for (int number = 1; taken(name); ++number) {
        const std::string suffix = "_" + std::to_string(number);
        name = PlainText(wanted, kLongestNickname - static_cast<int>(suffix.size())) + suffix;
    }
    return name;
}

void RoomDirectory::On(Client& client, LeaveRoom&) {
    Leave(client);
}

void RoomDirectory::On(Client& client, Ping& message) {
    Send(client, Ping{message.clientSeconds, now});
}

void RoomDirectory::On(Client& client, RoomFlags& message) {
    if (!IsMaster(client))
        return;
    NoteChange(*client.room);
    client.room->info.open = message.open;
    client.room->info.visible = message.visible;
    SendToRoom(*client.room, message, &client);
}

void RoomDirectory::On(Client& client, PlayerProperty& message) {
    // The car is each player's own to set, the color the master's for anyone in the room; other
    // keys are refused.
    const bool allowed = message.key == kCarProperty ? client.room && message.player == client.player.number
                                                     : message.key == kColorProperty && IsMaster(client);
    if (!allowed)
        return;
    MakePlain(message.value, kLongestPlayerValue);
    for (Client* member : client.room->members) {
        if (member->player.number == message.player) {
            member->player.properties[message.key] = message.value;
            SendToRoom(*client.room, message, &client);
        }
    }
}

void RoomDirectory::On(Client& client, Spawn& message) {
    if (!client.room)
        return;
    // Overwritten, so a client can speak only for its own objects.
    message.owner = client.player.number;
    // Kept for players who join later; an empty path frees the slot, and states for it are then
    // dropped.
    client.objectPaths[message.slot] = message.path;
    SendToRoom(*client.room, std::move(message), &client);
}

void RoomDirectory::On(Client& client, ObjectState& message) {
    if (!client.room || client.objectPaths[message.slot].empty())
        return;
    message.owner = client.player.number;
    SendToRoom(*client.room, std::move(message), &client);
}

void RoomDirectory::On(Client& client, RemoteCall& message) {
    if (IsMaster(client))
        SendToRoom(*client.room, std::move(message), &client);
}

void RoomDirectory::On(Client& client, ChatLine& message) {
    const std::string text = PlainText(message.text, kLongestChatLine);
    // The sender gets the line back too, under the nickname the server keeps.
    if (client.room && !text.empty() && client.chatLines.Spend(now))
        SendToRoom(*client.room, ChatLine{client.player.nickname, text});
}

void RoomDirectory::Leave(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room)
        return;
    NoteChange(*room);
    std::erase(room->members, &client);
    SendToRoom(*room, PlayerLeft{client.player.number});
    // The key is copied, because the original lies inside the room being erased.
    if (--room->info.playerCount == 0)
        rooms.erase(RoomKey(room->key));
}

void RoomDirectory::Forget(PeerId peer) {
    if (const auto found = clients.find(peer); found != clients.end()) {
        Leave(found->second);
        clients.erase(found);
    }
}

// peer is taken by value, because callers pass it from a client that Forget destroys.
void RoomDirectory::Drop(PeerId peer, std::string_view why, Parting parting) {
    Log::Info("Dropped peer {}: {}", peer, why);
    Forget(peer);
    output.drop(peer, parting);
}

void RoomDirectory::PublishChanges() {
    std::map<std::string, std::vector<RoomInfo>> changesByVersion;
    for (const auto& [key, wasListed] : std::exchange(changedRooms, {})) {
        // The name of a private room is its key, so only a room that was listed is reported as removed.
        if (const auto room = rooms.find(key); room != rooms.end() && room->second.IsListed())
            changesByVersion[key.first].push_back(room->second.info);
        else if (wasListed)
            changesByVersion[key.first].push_back({.name = key.second, .removed = true});
    }
    // Each packet is encoded once and shared by all lobby clients of that version.
    for (const auto& [version, changes] : changesByVersion)
        for (const Packet& packet : ListPackets(changes))
            for (const auto& [peer, client] : clients)
                if (client.inLobby && client.version == version)
                    output.send(peer, packet);
}

void RoomDirectory::Send(const Client& client, ServerMessage message) const {
    output.send(client.peer, EncodeForClient(std::move(message)));
}

// Encodes once for all recipients; with a null except, everyone in the room gets it.
void RoomDirectory::SendToRoom(const Room& room, ServerMessage message, const Client* except) const {
    const Packet packet = EncodeForClient(std::move(message));
    for (const Client* member : room.members)
        if (member != except)
            output.send(member->peer, packet);
}

} // namespace fc::services::protocol
