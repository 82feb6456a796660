#pragma once

namespace fc::content {

/// One scene for each of GameCities, under its name.
void RegisterCityScenes();

} // namespace fc::content
