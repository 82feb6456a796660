#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"
#include "game/multiplayer/RoomKeys.h"

#include <string>

namespace fc {

namespace services {
class RoomClient;
struct RoomInfo;
} // namespace services

/// What the game asks of the room service, in the game's own terms. The room readers are for use inside a room, and
/// read what another player wrote: each checks its value and falls back to a safe one.
class PhotonWrapper : public Component {
public:
    static services::RoomClient& Client();

    /// False when the room lacks it or holds another type.
    static bool GetCustomRoomProperties(std::string_view propertyName);
    /// Nothing outside a room, or when the room's value is missing or out of range.
    template <class T>
    static std::optional<T> GetRoomProperty(const RoomKey<T>& key) {
        const services::RoomInfo* room = CurrentRoom();
        return room ? key.Read(room->properties) : std::nullopt;
    }
    static std::string GetCurrentRoomName();
    static void LeaveRoom();
    /// Built here and by every other player in the room, at the origin; outside a room only here.
    static GameObject* Instantiate(const std::string& path);
    static void DestroyPhotonView(GameObject& go);
    static void DestroyCarProperties(GameObject& go);
    /// Miami, and Midday, when the room's value is missing or out of range.
    static GameCities GetCurrentCity();
    static TimeOfDay GetCurrentHour();
    static bool IsMasterClient();
    static bool IsConnected();

    /// The only templates that another player may have built here: the car exteriors.
    static bool MayInstantiate(const std::string& path);

private:
    static const services::RoomInfo* CurrentRoom();
};

} // namespace fc
