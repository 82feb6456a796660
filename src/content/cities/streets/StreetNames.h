#pragma once

#include "engine/render/texture/Bitmap.h"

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

/// The sign layer of a city's road texture: a plate with an invented street name on each row.
Bitmap PaintStreetNames(const std::string& cityName, int pixels);

} // namespace fc::content::streets
