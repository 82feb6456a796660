/*
 * Turns the server's messages into room state and events, and the game's calls into messages. In
 * the Receive phase the link is polled and its messages go one at a time to Receiver; in the
 * Presentation phase this player's object states are sent and flushed. Connect or Wake makes a
 * link, a Welcome completes it, Rest gives it up while the game still sees a connection, and End
 * resets the state. Handlers may call back into the client, so the loops check link and room
 * again.
 */
#include "services/rooms/RoomClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "services/rooms/ServerLink.h"
#include "services/rooms/host/RoomServer.h"

namespace fc::services {

using namespace protocol;

/// Applies what the server says. Messages about a room that has been left may still be on their way, and are ignored.
struct RoomClient::Receiver {
    void operator()(Welcome&) const {
        client.welcomed = true;
        // Coming back after being let go is no news to the game, which has been shown as connected throughout.
        if (!std::exchange(client.waking, false))
            return client.onConnected.Raise();
        // Wake queued a JoinLobby first if the player was in the lobby, so sending in order
        // rejoins it before the waiting request.
        for (ClientMessage& message : std::exchange(client.pending, {}))
            client.link->Send(std::move(message));
    }
    void operator()(RoomList& message) const { client.onRoomListUpdate.Raise(message.rooms); }
    void operator()(Refused& message) const {
        client.unanswered.reset();
        client.onRefused.Raise(message.request, message.reason);
    }
    void operator()(Ping&) const {}

    void operator()(Joined& message) const {
        if (message.players.empty())
            return;
        client.unanswered.reset();
        // This empties the player list and zeroes localNumber, so it has to come before the new
        // values are stored.
        client.ForgetRoom();
        client.inLobby = false;
        client.room = std::move(message.room);
        client.players = std::move(message.players);
        // The server lists a newcomer last, so the last entry is this player.
        client.localNumber = client.players.back().number;
        client.onJoinedRoom.Raise();
    }

    void operator()(PlayerEntered& message) const {
        if (!client.room || std::ssize(client.players) >= client.room->maxPlayers)
            return;
        client.players.push_back(message.player);
        client.room->playerCount = static_cast<int>(client.players.size());
        client.onPlayerEntered.Raise(message.player);
    }

    void operator()(PlayerLeft& message) const {
        if (!IsOther(message.player))
            return;
        const RoomPlayer leaver = *client.FindPlayer(message.player);
        std::erase_if(client.players, [&](const RoomPlayer& player) { return player.number == leaver.number; });
        client.room->playerCount = static_cast<int>(client.players.size());
        client.DestroyObjectsOf(leaver.number);
        client.onPlayerLeft.Raise(leaver);
    }

    void operator()(RoomFlags& message) const {
        if (!client.room)
            return;
        client.room->open = message.open;
        client.room->visible = message.visible;
    }

    void operator()(PlayerProperty& message) const {
        for (RoomPlayer& player : client.players)
            if (player.number == message.player && (message.key == kCarProperty || message.key == kColorProperty))
                player.properties[message.key] = message.value;
    }

    // A slot holds one object: a new spawn replaces the old one, and an empty path, sent when the
    // owner's object is gone, only removes it.
    void operator()(Spawn& message) const {
        if (!IsOther(message.owner))
            return;
        const ObjectKey key{message.owner, message.slot};
        if (NetworkView* previous = client.objects[key])
            DestroyImmediate(&previous->Owner());
        if (message.path.empty())
            return;
        if (client.mayInstantiate && client.mayInstantiate(message.path))
            client.Build(message.path, key);
        else
            Log::Warning("Player {} asked for an object that is not allowed", message.owner);
    }

    void operator()(ObjectState& message) const {
        const auto found = client.objects.find({message.owner, message.slot});
        if (found == client.objects.end() || !found->second || found->second->IsMine())
            return;
        StateReader reader(message.values, message.sentServerSeconds);
        found->second->onRead.Raise(reader);
    }

    void operator()(RemoteCall& message) const {
        if (client.room)
            client.onRemoteCall.Raise(message.name);
    }

    void operator()(ChatLine& message) const {
        if (client.room)
            client.onChatLine.Raise(PlainText(message.sender, kLongestNickname),
                                    PlainText(message.text, kLongestChatLine));
    }

    bool IsOther(int player) const { return player != client.localNumber && client.FindPlayer(player); }

    RoomClient& client;
};

RoomClient::RoomClient() = default;

// Defined here because the unique_ptr members need the full types of RoomServer and ServerLink to
// destroy them.
RoomClient::~RoomClient() = default;

void RoomClient::Connect(const std::string& wantedVersion) {
    if (resting)
        Wake();
    if (link)
        return;
    version = wantedVersion;
    // The port can only be had if no server on this machine has it.
    const RoomServerSettings local;
    if (serverAddress.empty() && !ownServer)
        ownServer = RoomServer::Start(local);
    // Receive takes messages only while the queue runs, so one left paused would hold back the
    // welcome.
    queueRunning = true;
    link = std::make_unique<ServerLink>(serverAddress.empty() ? local.bind : serverAddress, version, impairment);
}

void RoomClient::Disconnect() {
    if (link || resting)
        End(DisconnectCause::ByClient);
}

void RoomClient::End(DisconnectCause cause) {
    ForgetRoom();
    link.reset();
    welcomed = inLobby = resting = waking = false;
    pending.clear();
    unanswered.reset();
    onDisconnected.Raise(cause);
}

// Reached only outside a room. inLobby and unanswered are kept, since Wake and the request below
// rely on them.
void RoomClient::Rest() {
    link.reset();
    welcomed = false;
    resting = true;
    // A request on its way when the server let go was never read: it is asked again at once.
    if (unanswered)
        Request(*unanswered);
}

void RoomClient::Wake() {
    resting = false;
    waking = true;
    // Leftovers of an earlier attempt go, so that an EnterRoom that Rest asks again is not queued
    // twice.
    pending.clear();
    if (inLobby)
        pending.emplace_back(protocol::JoinLobby{});
    link = std::make_unique<ServerLink>(serverAddress.empty() ? RoomServerSettings{}.bind : serverAddress, version,
                                        impairment);
}

bool RoomClient::Request(ClientMessage message) {
    if (resting)
        Wake();
    // The link discards what is sent before it connects, and the server accepts nothing ahead of
    // the greeting, so requests wait for the Welcome.
    if (waking)
        pending.push_back(std::move(message));
    else if (welcomed)
        link->Send(std::move(message));
    return welcomed || waking;
}

void RoomClient::JoinLobby() {
    if (IsConnected() && !room && !inLobby) {
        inLobby = true;
        Request(protocol::JoinLobby{});
    }
}

bool RoomClient::Enter(RoomRequest request, const RoomInfo& wanted) {
    if (!IsConnected())
        return false;
    // Kept until Joined, Refused or End clears it, so that Rest can ask again; a newer request
    // replaces it.
    unanswered = EnterRoom{request, wanted, profile};
    return Request(*unanswered);
}

void RoomClient::LeaveRoom() {
    if (!room)
        return;
    // A room implies a link: Rest happens only outside a room, and End forgets the room before it
    // drops the link.
    link->Send(protocol::LeaveRoom{});
    ForgetRoom();
}

// Destroys the others' objects only. This player's own stay in the scene and merely lose their
// entries, so their states are no longer sent.
void RoomClient::ForgetRoom() {
    room.reset();
    for (const RoomPlayer& player : std::exchange(players, {}))
        if (player.number != localNumber)
            DestroyObjectsOf(player.number);
    objects.clear();
    localNumber = 0;
}

const RoomPlayer* RoomClient::FindPlayer(int number) const {
    const auto found = std::ranges::find(players, number, &RoomPlayer::number);
    return found == players.end() ? nullptr : &*found;
}

void RoomClient::SetRoomFlags(bool open, bool visible) {
    if (!IsMaster())
        return;
    RoomFlags message{open, visible};
    // Applied here through the same handler as a server message, because the server leaves the
    // sender out when it passes the change on.
    Receiver{*this}(message);
    link->Send(message);
}

void RoomClient::SetPlayerProperty(int player, std::string_view key, const PropertyValue& value) {
    if (!room || !(key == kCarProperty ? player == localNumber : IsMaster()))
        return;
    PlayerProperty message{player, std::string(key), value};
    Receiver{*this}(message);
    link->Send(message);
}

void RoomClient::CallOthers(const std::string& name) {
    if (room)
        link->Send(RemoteCall{name});
}

void RoomClient::Say(const std::string& text) {
    if (room)
        link->Send(ChatLine{.text = text});
}

GameObject* RoomClient::Instantiate(const std::string& path) {
    for (int slot = 0; room && slot < kMostObjectsPerPlayer; ++slot) {
        // An entry whose object is gone counts as free. With slots 0 and 1 in use, the call falls
        // through to a plain local object.
        if (objects[{localNumber, slot}])
            continue;
        link->Send(Spawn{localNumber, slot, path});
        return Build(path, {localNumber, slot});
    }
    return fc::Instantiate(path);
}

GameObject* RoomClient::Build(const std::string& path, ObjectKey key) {
    const auto source = Resources::Load<Template>(path);
    if (!source)
        return nullptr;
    return &fc::Instantiate(*source, nullptr, [&](GameObject& root) {
        NetworkView& view = root.GetOrAddComponent<NetworkView>();
        view.ownerNumber = key.first;
        view.mine = key.first == localNumber;
        // Entered before the creation hooks run, so that a hook calling Instantiate finds this
        // slot taken.
        objects[key] = view;
        if (prepare)
            prepare(root);
    });
}

void RoomClient::DestroyObjectsOf(int owner) {
    // Each entry leaves the map before its object is destroyed, so code that the destruction runs
    // no longer finds it.
    for (int slot = 0; slot < kMostObjectsPerPlayer; ++slot)
        if (const auto entry = objects.extract({owner, slot}); entry && entry.mapped())
            DestroyImmediate(&entry.mapped()->Owner());
}

double RoomClient::ServerSeconds() const {
    return link ? link->ServerSeconds() : 0;
}

void RoomClient::Run(Phase phase) {
    if (link && phase == Phase::Receive)
        Receive();
    if (link && phase == Phase::Presentation) {
        SendStates();
        // An onWrite handler may have disconnected.
        if (link)
            link->Flush();
    }
}

void RoomClient::Receive() {
    link->Poll(queueRunning);
    // Any handler may pause the queue or disconnect.
    while (link && queueRunning) {
        // The end of the link is looked at only once no message is left, so what arrived before it
        // is still delivered.
        if (std::optional<ServerMessage> message = link->TakeMessage())
            std::visit(Receiver{*this}, *message);
        else if (link->HasEnded() && link->WasLetGo() && !room)
            Rest();
        else if (link->HasEnded())
            End(welcomed ? DisconnectCause::ConnectionLost : DisconnectCause::Unreachable);
        else
            break;
    }
}

void RoomClient::SendStates() {
    const double now = SteadySeconds();
    if (!room || now < nextStateSeconds)
        return;
    constexpr double kIntervalSeconds = 1.0 / kSerializationRate;
    // Keeps ten sends a second without a burst after a stall. Due at 10.00 and run at 10.03, the
    // next is at 10.10; run at 10.50 instead, it is at 10.55 and the missed ones are dropped.
    nextStateSeconds = std::max(nextStateSeconds + kIntervalSeconds, now + kIntervalSeconds / 2);

    for (int slot = 0; room && slot < kMostObjectsPerPlayer; ++slot) {
        const auto found = objects.find({localNumber, slot});
        if (found == objects.end())
            continue;
        // The object was destroyed on this machine: an empty path tells the others to remove their
        // copy and frees the slot at the server.
        if (!found->second) {
            objects.erase(found);
            link->Send(Spawn{localNumber, slot, ""});
            continue;
        }
        ObjectState state{localNumber, slot, ServerSeconds()};
        found->second->onWrite.Raise(state.values);
        if (room && !state.values.empty())
            link->Send(std::move(state));
    }
}

} // namespace fc::services
