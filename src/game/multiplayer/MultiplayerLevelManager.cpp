/*
 * Runs the multiplayer side of a level: room events hand out colours and open or close the room,
 * and a call each frame keeps the minimap's list of the other cars current. Initialize hooks the
 * room client's events, assigns colours and records where the local car starts. A colour is stored
 * as a room property of its player; an assignment or a remote call just marks the list stale, and
 * the next UpdatePlayers reads the colours again and rebuilds. That same call first lets the local
 * car give way at its start.
 */
#include "game/multiplayer/MultiplayerLevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/city/level/LevelManager.h"
#include "game/city/routes/PathManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/multiplayer/SyncronizeCarProperties.h"
#include "services/rooms/RoomClient.h"

namespace fc {
namespace {

// ColourAssignment sends this name and RemoteCall compares against it on the receiving machines,
// so all peers must agree on the exact text.
constexpr std::string_view kSetPlayerColorCall = "SetPlayerColor";
// The six entries of kPlayerColors outnumber the players of a full room, so the free colours do
// not run out while this stays at six or below.
constexpr int kMostPlayers = 4;
/// A car that has not come by then may never come: its owner may be leaving.
constexpr float kLongestWaitForCarsSeconds = 5;

} // namespace

Color GetColor(PlayersColor color) {
    constexpr Color kTable[] = {{1, 0, 0, 1}, {0, 0, 1, 1},          {0, 1, 1, 1},
                                {0, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0, 1, 1}};
    // The enumeration's number is the index, so the table must keep the order of PlayersColor:
    // Cyan is 2 and gives {0, 1, 1, 1}. None is 100, past the end, and becomes white.
    const int index = ToInt(color);
    return index >= 0 && index < std::ssize(kTable) ? kTable[index] : Color{1, 1, 1, 1};
}

MultiplayerLevelManager& MultiplayerLevelManager::Initialize(GameObject* roomView, PathManager& paths) {
    view = roomView;
    pathManager = paths;
    // Without a view there is no target for remote calls, and RemoteCall then ignores them.
    if (roomView)
        roomView->GetOrAddComponent<RPCFunctions>();
    services::RoomClient& client = PhotonWrapper::Client();
    client.onPlayerEntered.Add(this, &MultiplayerLevelManager::PlayerEntered);
    client.onPlayerLeft.Add(this, &MultiplayerLevelManager::PlayerLeft);
    client.onDisconnected.Add(this, &MultiplayerLevelManager::Disconnected);
    client.onRemoteCall.Add(this, &MultiplayerLevelManager::RemoteCall);
    // The first player of a room has nobody to wait for.
    ColourAssignment();
    // If the level, its car or its start points are missing, startSpots stays in its initial
    // settled state and GiveWayAtStart returns at once.
    if (const LevelManager* level = Owner().GetComponent<LevelManager>();
        level && level->playerCar && level->startPositions)
        startSpots.Begin(*level->playerCar, *level->startPositions);
    return *this;
}

PlayersColor MultiplayerLevelManager::ColorOf(const services::RoomPlayer& player) {
    const std::optional<int> value = services::GetProperty<int>(player.properties, services::kColorProperty);
    // A number that is no colour reads as None, just like a missing property, so ColourAssignment
    // will give that player a new one.
    const std::optional<PlayersColor> color = value ? EnumFromInt<PlayersColor>(*value) : std::nullopt;
    return color && *color != PlayersColor::None ? *color : PlayersColor::None;
}

std::vector<PlayersColor> MultiplayerLevelManager::FreeColors() {
    std::vector<PlayersColor> free(std::begin(kPlayerColors), std::end(kPlayerColors));
    // A player without a colour reads as None, which is not in the list, so nothing is struck out
    // for them.
    for (const services::RoomPlayer& player : PhotonWrapper::Client().Players())
        std::erase(free, ColorOf(player));
    return free;
}

void MultiplayerLevelManager::ColourAssignment() {
    services::RoomClient& client = PhotonWrapper::Client();
    if (!client.IsMaster())
        return;
    // The free colours follow from who is here, so a master who has just taken over can go on at once.
    std::vector<PlayersColor> free = FreeColors();
    bool assigned = false;
    // Walks a copy, so that the loop stays valid should setting a property touch the client's own
    // list.
    for (const services::RoomPlayer& player : std::vector(client.Players())) {
        if (ColorOf(player) != PlayersColor::None || free.empty())
            continue;
        const int pick = Random().Range(0, static_cast<int>(free.size()));
        client.SetPlayerProperty(player.number, services::kColorProperty, ToInt(free[pick]));
        // Taken out at once, so that two players served in the same pass cannot draw the same
        // colour.
        free.erase(free.begin() + pick);
        assigned = true;
    }
    // The remote call below goes to the others, so the master marks its own list here.
    listIsStale = true;
    // With others present the call goes out even if nothing was assigned, for instance after
    // somebody left. A lone master who already has a colour has nobody to tell.
    if (assigned || client.Players().size() > 1)
        client.CallOthers(std::string(kSetPlayerColorCall));
}

void MultiplayerLevelManager::PlayerEntered(const services::RoomPlayer&) {
    Log::Info("OnPlayerEnteredRoom");
    ColourAssignment();
    services::RoomClient& client = PhotonWrapper::Client();
    if (client.IsMaster() && std::ssize(client.Players()) >= kMostPlayers)
        client.SetRoomFlags(false, false);
}

void MultiplayerLevelManager::PlayerLeft(const services::RoomPlayer&) {
    Log::Info("OnPlayerLeftRoom");
    ColourAssignment();
    // There is a place again, so the room reopens, but it is listed again only if its creator made
    // it public. A missing property counts as private.
    if (PhotonWrapper::IsMasterClient())
        PhotonWrapper::Client().SetRoomFlags(true, PhotonWrapper::GetRoomProperty(RoomKeys::kVisible).value_or(false));
}

void MultiplayerLevelManager::Disconnected(services::DisconnectCause) {
    GameManager::Instance()->AssetsLoader().Load(EnumName(SceneNames::Garage),
                                                 EnumName(GUIInterfaceNames::MultiplayerInterface),
                                                 InterfaceLoadingType::UseLoadingScreen, "LoadingPrefab");
}

void MultiplayerLevelManager::RemoteCall(const std::string& name) {
    if (name == kSetPlayerColorCall)
        if (GameObject* target = view.Get())
            if (auto* functions = target->GetComponent<RPCFunctions>())
                functions->SetPlayerColor();
}

void MultiplayerLevelManager::GiveWayAtStart() {
    if (startSpots.Settled())
        return;
    const services::RoomClient& client = PhotonWrapper::Client();
    // A player's place in the client's list stands for the order of entering. A number that is not
    // found yields the list's size, so the car of an owner who has left does not count as earlier.
    const auto entered = [&](int number) {
        return std::ranges::find(client.Players(), number, &services::RoomPlayer::number) - client.Players().begin();
    };
    const auto mine = entered(client.LocalNumber());
    std::vector<const SyncronizeCarProperties*> placed;
    for (const SyncronizeCarProperties* copy : Owner().GetComponentsInChildren<SyncronizeCarProperties>()) {
        const services::NetworkView* stream = copy->Owner().GetComponent<services::NetworkView>();
        // Copies are built at the origin, so a position means something only once the car has been
        // placed.
        if (stream && !stream->IsMine() && copy->IsPlaced())
            placed.push_back(copy);
    }
    // The cars of those already here come one by one after the level has loaded: the way is given once they all
    // stand where they are, so that the start chosen is free of every one of them.
    secondsInRoom += Time::DeltaTime();
    // The 1 is this player's own car, which is not in placed: in a room of four the wait ends at
    // three placed cars, or after five seconds with those that have come.
    if (placed.size() + 1 < client.Players().size() && secondsInRoom < kLongestWaitForCarsSeconds)
        return;
    std::vector<Vec3> earlier, all;
    for (const SyncronizeCarProperties* copy : placed) {
        const services::NetworkView* stream = copy->Owner().GetComponent<services::NetworkView>();
        all.push_back(copy->Owner().Position());
        // Only where a car first shows up: one that drives past the start later is no reason to move.
        if (arrivedCars.insert(stream->OwnerNumber()).second && entered(stream->OwnerNumber()) < mine)
            earlier.push_back(copy->Owner().Position());
    }
    startSpots.Update(earlier, all);
}

void MultiplayerLevelManager::UpdatePlayers() {
    GiveWayAtStart();
    // Each car is matched to its player by its owner, whatever order the cars arrived in.
    std::vector<std::pair<int, PlayersColor>> cars;
    std::vector<Ref<GameObject>> objects;
    for (const auto* stream : Owner().GetComponentsInChildren<services::NetworkView>()) {
        // Skips the local player's car, and a view on the manager's own object, which is no car.
        if (stream->IsMine() || &stream->Owner() == &Owner())
            continue;
        const services::RoomPlayer* owner = PhotonWrapper::Client().FindPlayer(stream->OwnerNumber());
        cars.emplace_back(stream->OwnerNumber(), owner ? ColorOf(*owner) : PlayersColor::None);
        objects.emplace_back(stream->Owner());
    }
    // The exchange comes first so that the flag is cleared even when the cars differ too;
    // otherwise the next frame would rebuild the list again.
    if (!std::exchange(listIsStale, false) && cars == listedCars) {
        if (pathManager)
            pathManager->UpdateMultiplayerMinimap(otherPlayers);
        return;
    }
    listedCars = cars;
    otherPlayers.clear();
    // Both vectors were filled in the same pass, so index i means the same car in each.
    for (std::size_t i = 0; i < cars.size(); ++i)
        otherPlayers.push_back({GetColor(cars[i].second), objects[i]});
    if (pathManager)
        pathManager->UpdateMinimapPlayers(&otherPlayers);
}

void RPCFunctions::SetPlayerColor() {
    if (LevelManager* level = LevelManager::Instance())
        if (level->multiplayerLevelManager)
            level->multiplayerLevelManager->SetPlayerColor();
}

} // namespace fc
