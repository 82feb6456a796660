#pragma once

#include "game/core/GameEnums.h"

#include <string>

namespace fc::content::lighting {

/// The companion scene of a city's hour, "Rome_SunsetSunrise": its sky, fog, ambient light and real-time lights.
std::string HourSceneName(GameCities city, TimeOfDay time);

/// Fills the running scene with an hour's atmosphere and lights. The level loads it beside the city.
void BuildHourScene(GameCities city, TimeOfDay time);

/// The twelve companion scenes, the reflections of each city and hour and the rain sky.
void RegisterHourScenes();

} // namespace fc::content::lighting
