#pragma once

#include "game/core/GameEnums.h"
#include "services/rooms/RoomTypes.h"

#include <type_traits>

namespace fc {

/// A room property: its key, and the type that every peer reads and writes it as. Enumerations travel as numbers.
template <class T>
struct RoomKey {
    /// Nothing if the room lacks it, holds another type or a number that is no value of the enumeration: the room's
    /// creator wrote it.
    std::optional<T> Read(const services::Properties& properties) const {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<int> number = services::GetProperty<int>(properties, name);
            return number ? EnumFromInt<T>(*number) : std::nullopt;
        } else {
            return services::GetProperty<T>(properties, name);
        }
    }

    services::Properties::value_type Entry(const T& value) const {
        if constexpr (std::is_enum_v<T>)
            return {std::string(name), ToInt(value)};
        else
            return {std::string(name), value};
    }

    std::string_view name;
};

/// Every property of a room, set by its creator and shown in the lobby's list. The player properties are
/// `services::kCarProperty` and `services::kColorProperty`.
struct RoomKeys {
    static constexpr RoomKey<std::string> kPlayer{"player"};
    static constexpr RoomKey<GameCities> kCity{"city"};
    static constexpr RoomKey<TimeOfDay> kHour{"hour"};
    /// False for a private room.
    static constexpr RoomKey<bool> kVisible{"visible"};
};

} // namespace fc
