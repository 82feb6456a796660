/*
 * Looks up a city's price and free level in one constant table, indexed by the enum value.
 */
#include "game/core/state/CityProperties.h"

#include <algorithm>
#include <array>

namespace fc {
namespace {

constexpr std::array kCities{
    CityProperties{GameCities::Miami, 0, 0},
    CityProperties{GameCities::Rome, 300, 2},
    CityProperties{GameCities::NewYork, 500, 3},
    CityProperties{GameCities::LosAngeles, 1000, 6},
};

// The rows must stand in the order of the enumerators, from 0; at() throws for a value beyond the
// table.
const CityProperties& RowOf(GameCities city) {
    return kCities.at(static_cast<std::size_t>(city));
}

} // namespace

int CityProperties::GetCityUnlockPrice(GameCities city) {
    return RowOf(city).unlockPrice;
}

int CityProperties::GetCityUnlockLevel(GameCities city) {
    return RowOf(city).unlockLevel;
}

// Level 3 finds New York, while level 4 matches no row and gives nothing.
std::optional<GameCities> CityProperties::WhichCityWasUnlock(int level) {
    const auto row = std::ranges::find(kCities, level, &CityProperties::unlockLevel);
    return row != kCities.end() ? std::optional(row->cityName) : std::nullopt;
}

} // namespace fc
