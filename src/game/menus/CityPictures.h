#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/GameEnums.h"

#include <string>

namespace fc {

/// What city selection shows of one city: its large picture, one for each time of day, and the clock labels.
struct CityPictures {
    GameCities city = GameCities::Miami;
    ui::Sprite cityBg, sunsetSunrise, midday, night;
    std::string sunsetHour, middayHour, nightHour;
};

} // namespace fc
