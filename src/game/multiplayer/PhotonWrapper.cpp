/*
 * Gives the game one shared room client and answers its questions about the current room. Client()
 * sets that client up on first use, and the room calls go through it. Readers such as
 * GetCurrentCity fall back to a default both outside a room and when the property cannot be used.
 */
#include "game/multiplayer/PhotonWrapper.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/CarName.h"
#include "game/multiplayer/SyncronizeCarProperties.h"
#include "services/rooms/RoomClient.h"

namespace fc {

services::RoomClient& PhotonWrapper::Client() {
    services::RoomClient& client = Global<services::RoomClient>();
    // An empty mayInstantiate marks a client that is not set up yet, so both hooks are installed
    // together. The prepare hook gives a car the component that sends or receives its state.
    if (!client.mayInstantiate) {
        client.mayInstantiate = &PhotonWrapper::MayInstantiate;
        client.prepare = [](GameObject& car) { car.AddComponent<SyncronizeCarProperties>(); };
    }
    return client;
}

const services::RoomInfo* PhotonWrapper::CurrentRoom() {
    return Client().CurrentRoom();
}

bool PhotonWrapper::GetCustomRoomProperties(std::string_view propertyName) {
    return GetRoomProperty(RoomKey<bool>{propertyName}).value_or(false);
}

std::string PhotonWrapper::GetCurrentRoomName() {
    const services::RoomInfo* room = Client().CurrentRoom();
    return room ? room->name : std::string();
}

void PhotonWrapper::LeaveRoom() {
    Client().LeaveRoom();
}

GameObject* PhotonWrapper::Instantiate(const std::string& path) {
    return Client().Instantiate(path);
}

void PhotonWrapper::DestroyPhotonView(GameObject& go) {
    // Just the component goes; the object itself stays.
    if (auto* view = go.GetComponent<services::NetworkView>())
        DestroyImmediate(view);
}

void PhotonWrapper::DestroyCarProperties(GameObject& go) {
    if (auto* stream = go.GetComponent<SyncronizeCarProperties>())
        DestroyImmediate(stream);
}

GameCities PhotonWrapper::GetCurrentCity() {
    return GetRoomProperty(RoomKeys::kCity).value_or(GameCities::Miami);
}

TimeOfDay PhotonWrapper::GetCurrentHour() {
    return GetRoomProperty(RoomKeys::kHour).value_or(TimeOfDay::Midday);
}

bool PhotonWrapper::IsMasterClient() {
    return Client().IsMaster();
}

bool PhotonWrapper::IsConnected() {
    return Client().IsConnected();
}

bool PhotonWrapper::MayInstantiate(const std::string& path) {
    // Built on the first call and then kept. It must be sorted for the binary search, which
    // accepts exact paths such as "CarExteriors/AudiA8-Exterior" and nothing else.
    static const std::vector<std::string> kExteriors = [] {
        std::vector<std::string> paths;
        for (const CarName car : EnumValues<CarName>())
            paths.push_back("CarExteriors/" + EnumName(car) + "-Exterior");
        std::ranges::sort(paths);
        return paths;
    }();
    return std::ranges::binary_search(kExteriors, path);
}

} // namespace fc
