#pragma once

#include "engine/scene/Component.h"
#include "game/city/routes/MapMarkers.h"
#include "game/multiplayer/PlayersColor.h"
#include "game/multiplayer/StartSpots.h"

#include <set>
#include <vector>

namespace fc {

class PathManager;

namespace services {
struct RoomPlayer;
enum class DisconnectCause;
} // namespace services

/// The room's upkeep inside a multiplayer level. The master gives every player a colour and keeps the room closed
/// while it is full; every machine keeps the list of the other players' cars, each in its owner's colour, for the
/// minimap; and a lost connection leads back to the lobby.
class MultiplayerLevelManager : public Component {
public:
    MultiplayerLevelManager& Initialize(GameObject* view, PathManager& pathManager);

    /// Called by the level every frame: rebuilds the minimap's list when a car or a colour has changed, and moves this
    /// player's car off a start point that an earlier player's car stands on.
    void UpdatePlayers();
    /// The master's remote call has arrived.
    void SetPlayerColor() { listIsStale = true; }

    /// The colours that no player in the room has.
    static std::vector<PlayersColor> FreeColors();
    static PlayersColor ColorOf(const services::RoomPlayer& player);

    const std::vector<OtherPlayer>& OtherPlayers() const { return otherPlayers; }

private:
    void ColourAssignment();
    void PlayerEntered(const services::RoomPlayer& player);
    void PlayerLeft(const services::RoomPlayer& player);
    void Disconnected(services::DisconnectCause cause);
    void RemoteCall(const std::string& name);
    void GiveWayAtStart();

    Ref<GameObject> view;
    Ref<PathManager> pathManager;
    std::vector<OtherPlayer> otherPlayers;
    /// The owners and colours that the list was last built from.
    std::vector<std::pair<int, PlayersColor>> listedCars;
    bool listIsStale = true;
    StartSpots startSpots;
    /// The owners whose cars have been placed here so far.
    std::set<int> arrivedCars;
    float secondsInRoom = 0;
};

/// The target of the master's remote calls, on the scene object "PhotonView".
class RPCFunctions : public Component {
public:
    void SetPlayerColor();
};

} // namespace fc
