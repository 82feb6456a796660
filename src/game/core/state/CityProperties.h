#pragma once

#include "game/core/GameEnums.h"

#include <optional>

namespace fc {

/// What it takes to drive in a city.
struct CityProperties {
    GameCities cityName;
    int unlockPrice; ///< In coins, to buy the city early.
    int unlockLevel; ///< The level as shown to the player, at which the city comes free.

    static int GetCityUnlockPrice(GameCities city);
    static int GetCityUnlockLevel(GameCities city);
    /// The city that comes free at exactly this shown level, if any.
    static std::optional<GameCities> WhichCityWasUnlock(int level);
};

} // namespace fc
