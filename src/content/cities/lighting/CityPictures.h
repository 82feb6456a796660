#pragma once

#include "game/core/GameEnums.h"

#include <string>

namespace fc {
class Engine;
class Renderer;
} // namespace fc

namespace fc::content::lighting {

/// The city selection's picture of a city at one hour, wide enough for its large card: "CityCards/Rome_Night".
std::string CityCardPath(GameCities city, TimeOfDay time);
/// The HUD's map, "Minimaps/Rome_Minimap": the whole map from straight above, north up, edge to edge.
std::string MinimapPath(GameCities city);
/// Starts decoding the city's map on another thread, for the HUD that the city's load makes later.
void PrefetchMinimap(GameCities city);

/// Builds each city in turn in the running engine and photographs it into PNG files in `folder`. For the baker.
void ShootCityPictures(Engine& engine, Renderer& renderer, const std::string& folder);

/// The pictures that the build baked, as textures under the paths above.
void RegisterCityPictures();

} // namespace fc::content::lighting
