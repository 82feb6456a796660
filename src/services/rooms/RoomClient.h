#pragma once

#include "engine/core/System.h"
#include "services/rooms/NetworkView.h"
#include "services/rooms/protocol/Transport.h"

#include <memory>

namespace fc::services {

class RoomServer;
class ServerLink;

enum class DisconnectCause { ByClient, Unreachable, ConnectionLost };

/// The game's end of the room service: lobby, rooms, networked objects and chat, over one connection. The game's one is
/// `Global<RoomClient>()`. Its events are raised at the start of a frame.
class RoomClient : public System {
public:
    RoomClient();
    ~RoomClient() override;

    /// Does nothing while connected or connecting. Clients with different versions never meet.
    void Connect(const std::string& version);
    void Disconnect();
    /// Also while the server has let this client go for being idle outside a room: the next request connects again
    /// by itself, and rejoins the lobby first if it was there.
    bool IsConnected() const { return welcomed || resting || waking; }
    void JoinLobby();
    bool InLobby() const { return inLobby; }

    // Each is answered by onJoinedRoom, onRefused or onDisconnected. False, with no answer, while not connected.
    bool CreateRoom(const RoomInfo& wanted) { return Enter(RoomRequest::Create, wanted); }
    bool JoinRoom(const std::string& name) { return Enter(RoomRequest::Join, {name}); }
    bool JoinRandomRoom(const Properties& expected, int maxPlayers) {
        return Enter(RoomRequest::JoinRandom, {.maxPlayers = maxPlayers, .properties = expected});
    }
    /// Takes effect at once, and destroys the other players' objects. The connection stays.
    void LeaveRoom();

    /// Null outside a room.
    const RoomInfo* CurrentRoom() const { return room ? &*room : nullptr; }
    /// In the order of entering, this player included. The first is the master.
    const std::vector<RoomPlayer>& Players() const { return players; }
    const RoomPlayer* FindPlayer(int number) const;
    int LocalNumber() const { return localNumber; }
    bool IsMaster() const { return room && players.front().number == localNumber; }

    /// The master's right; like the next, it shows here at once.
    void SetRoomFlags(bool open, bool visible);
    /// See kCarProperty and kColorProperty for who may set what.
    void SetPlayerProperty(int player, std::string_view key, const PropertyValue& value);
    /// Raises onRemoteCall on every other machine of the room; the master's right.
    void CallOthers(const std::string& name);
    /// Comes back through onChatLine, as it does for the others.
    void Say(const std::string& text);

    /// Builds the template here and for every other player, also those who join later. The copies end with this object
    /// or when this player leaves. Outside a room, or with no slot free, the object is only local.
    GameObject* Instantiate(const std::string& path);

    /// While paused, as over a scene load, events wait and states are skipped; the connection is kept up.
    void SetQueueRunning(bool running) { queueRunning = running; }
    /// The clock that all players of a server share.
    double ServerSeconds() const;

    void Run(Phase phase) override;

    /// HOST or HOST:PORT. Empty means the server on this machine, which is started inside this process if there is
    /// none.
    std::string serverAddress;
    /// A bad network to try the game on: see `services.json`.
    protocol::LinkImpairment impairment;
    /// The nickname and car with which the next room is entered.
    RoomPlayer profile;
    /// Which templates another player may have built here. With none set, none.
    std::function<bool(const std::string& path)> mayInstantiate;
    /// Runs on every networked object, here or another player's, once its view is set and before its creation hooks.
    std::function<void(GameObject& object)> prepare;

    Event<> onConnected;
    Event<DisconnectCause> onDisconnected;
    Event<const std::vector<RoomInfo>&> onRoomListUpdate;
    Event<RoomRequest, Refusal> onRefused;
    Event<> onJoinedRoom;
    Event<const RoomPlayer&> onPlayerEntered;
    /// The player is out of Players() by then, and the master may have changed.
    Event<const RoomPlayer&> onPlayerLeft;
    Event<const std::string&> onRemoteCall;
    Event<const std::string& /*sender*/, const std::string& /*text*/> onChatLine;

private:
    struct Receiver;
    /// The owner's number, then the slot.
    using ObjectKey = std::pair<int, int>;

    bool Enter(RoomRequest request, const RoomInfo& wanted);
    /// Sends it, first connecting again if the server has let this client go. False while not connected.
    bool Request(protocol::ClientMessage message);
    void Rest();
    void Wake();
    void Receive();
    void SendStates();
    GameObject* Build(const std::string& path, ObjectKey key);
    void DestroyObjectsOf(int owner);
    void ForgetRoom();
    void End(DisconnectCause cause);

    std::unique_ptr<RoomServer> ownServer;
    std::unique_ptr<ServerLink> link;
    std::string version;
    bool welcomed = false, inLobby = false, queueRunning = true;
    /// Let go while idle, and not connected again yet; then connecting again, with what waits for the welcome.
    bool resting = false, waking = false;
    std::vector<protocol::ClientMessage> pending;
    /// A request to enter a room that has had no answer yet, to ask again if the server lets go meanwhile.
    std::optional<protocol::EnterRoom> unanswered;
    std::optional<RoomInfo> room;
    std::vector<RoomPlayer> players;
    int localNumber = 0;
    std::map<ObjectKey, Ref<NetworkView>> objects;
    double nextStateSeconds = 0;
};

} // namespace fc::services
