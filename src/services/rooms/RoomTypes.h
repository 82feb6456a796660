#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <variant>

namespace fc::services {

inline constexpr std::uint16_t kDefaultRoomPort = 27315;
/// State records that an owner sends each second.
inline constexpr int kSerializationRate = 10;

// The limits of the protocol. Text lengths are in bytes.
inline constexpr int kMostPlayersInRoom = 8;
inline constexpr int kMostObjectsPerPlayer = 2;
inline constexpr int kMostProperties = 8;
inline constexpr int kMostStateValues = 16;
inline constexpr int kMostListingsPerMessage = 16;
inline constexpr int kLongestKey = 32;
inline constexpr int kLongestNickname = 64;
inline constexpr int kLongestName = 96;
inline constexpr int kLongestChatLine = 240;
inline constexpr int kLongestPlayerValue = 2048;

using PropertyValue = std::variant<bool, int, std::string>;
using Properties = std::map<std::string, PropertyValue, std::less<>>;
using StateValue = std::variant<bool, int, Vec3, Quat>;

/// Nothing if the key is absent or holds another type. What a peer wrote still needs its range checked.
template <class T>
std::optional<T> GetProperty(const Properties& properties, std::string_view key) {
    const auto found = properties.find(key);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

/// The only player properties: the first is set by its player alone, the second by the room's master alone.
inline constexpr std::string_view kCarProperty = "Car";
inline constexpr std::string_view kColorProperty = "Color";

struct RoomPlayer {
    /// From 1, in the order of entering; never used twice in one room.
    int number = 0;
    std::string nickname;
    Properties properties;
};

struct RoomInfo {
    std::string name;
    int maxPlayers = 4;
    bool visible = true;
    /// Fixed at creation, and shown in the lobby.
    Properties properties;
    bool open = true;
    int playerCount = 0;
    /// In a lobby update: the room has ended, filled up or been hidden, and only its name is set.
    bool removed = false;
};

enum class RoomRequest { Create, Join, JoinRandom };
FC_ENUM(Refusal, NameTaken, NoSuchRoom, RoomFull, RoomClosed, NoMatch, ServerFull, AlreadyInRoom);

/// A sentence for the player.
std::string_view Describe(Refusal refusal);

/// Valid UTF-8 of at most that many bytes, with no control or invisible format characters and nothing that could be
/// read as markup.
std::string PlainText(std::string_view text, int mostBytes);

} // namespace fc::services
