#pragma once

#include "game/core/GameEnums.h"

#include <vector>

namespace fc {

/// A base for the root component of a traffic vehicle, by which the pools pick the templates for a city.
class CityAvailability {
public:
    std::vector<GameCities> botAvailabilityInCity;

protected:
    ~CityAvailability() = default;
};

} // namespace fc
