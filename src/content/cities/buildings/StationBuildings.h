#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"

namespace fc::content::buildings {

/// The buildings, canopy and sign of a station, behind its forecourt.
void BuildStationBuilding(const StationSite& site, const CityStyle& style, CityMeshes& meshes);

} // namespace fc::content::buildings
