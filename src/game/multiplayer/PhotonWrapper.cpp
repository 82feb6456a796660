#include "game/multiplayer/PhotonWrapper.h"

#include "engine/core/Global.h"
#include "engine/scene/GameObject.h"
#include "game/catalogue/CarName.h"
#include "game/multiplayer/SyncronizeCarProperties.h"
#include "services/rooms/RoomClient.h"

namespace fc {
namespace {

template <class E>
E RoomEnum(std::string_view key, E fallback) {
    const services::RoomInfo* room = PhotonWrapper::Client().CurrentRoom();
    const std::optional<int> value = room ? services::GetProperty<int>(room->properties, key) : std::nullopt;
    const std::optional<E> known = value ? EnumFromInt<E>(*value) : std::nullopt;
    return known.value_or(fallback);
}

} // namespace

services::RoomClient& PhotonWrapper::Client() {
    services::RoomClient& client = Global<services::RoomClient>();
    if (!client.mayInstantiate) {
        client.mayInstantiate = &PhotonWrapper::MayInstantiate;
        client.prepare = [](GameObject& car) { car.AddComponent<SyncronizeCarProperties>(); };
    }
    return client;
}

bool PhotonWrapper::GetCustomRoomProperties(std::string_view propertyName) {
    const services::RoomInfo* room = Client().CurrentRoom();
    return room && services::GetProperty<bool>(room->properties, propertyName).value_or(false);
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
    if (auto* view = go.GetComponent<services::NetworkView>())
        DestroyImmediate(view);
}

void PhotonWrapper::DestroyCarProperties(GameObject& go) {
    if (auto* stream = go.GetComponent<SyncronizeCarProperties>())
        DestroyImmediate(stream);
}

GameCities PhotonWrapper::GetCurrentCity() {
    return RoomEnum("city", GameCities::Miami);
}

TimeOfDay PhotonWrapper::GetCurrentHour() {
    return RoomEnum("hour", TimeOfDay::Midday);
}

bool PhotonWrapper::IsMasterClient() {
    return Client().IsMaster();
}

bool PhotonWrapper::IsConnected() {
    return Client().IsConnected();
}

bool PhotonWrapper::MayInstantiate(const std::string& path) {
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
