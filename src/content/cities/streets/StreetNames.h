#pragma once

#include "engine/render/texture/Bitmap.h"
#include "game/core/GameEnums.h"

#include <string>
#include <vector>

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

class Chunks;

/// Name plates are painted in rows of the road texture's sign layer.
constexpr int kStreetNameRows = 8;

/// The row of each street's name. A street that carries straight on through a junction keeps its name.
std::vector<int> NameRows(const CityPlan& plan);

/// On top of each signal post, facing the arriving drivers, a plate with the name of the street that crosses.
void BuildNamePlates(const CityPlan& plan, Chunks& surfaces);

/// The cities whose roads share this city's road texture, itself among them, in the order of their sign layers: each
/// keeps its own street names.
std::vector<GameCities> CitiesPavedAs(GameCities city);
/// The layer of its road texture that holds a city's name plates.
int SignLayerOf(GameCities city);

/// A city's sign layer: a plate with an invented street name on each row.
Bitmap PaintStreetNames(const std::string& cityName, int pixels);

} // namespace fc::content::streets
