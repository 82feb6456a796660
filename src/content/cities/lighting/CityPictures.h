#pragma once

#include "game/core/GameEnums.h"

#include <string>

namespace fc {
class Engine;
class Renderer;
} // namespace fc

namespace fc::content::lighting {

/// The selection screen's large picture of a city, at midday: "CityPictures/Rome".
std::string CityPicturePath(GameCities city);
/// Its picture at one hour: "CityPictures/Rome_Night".
std::string CityPicturePath(GameCities city, TimeOfDay time);
/// The HUD's map, "Minimaps/Rome_Minimap": the whole map from straight above, north up, edge to edge.
std::string MinimapPath(GameCities city);

/// Builds each city in turn in the running engine and photographs it into PNG files in `folder`. For the baker.
void ShootCityPictures(Engine& engine, Renderer& renderer, const std::string& folder);

/// The pictures that the build baked, as textures under the paths above.
void RegisterCityPictures();

} // namespace fc::content::lighting
