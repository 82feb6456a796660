#include "content/cities/buildings/StationBuildings.h"

namespace fc::content::buildings {

void BuildStationBuilding(const StationSite&, const CityStyle&, CityMeshes&) {}

} // namespace fc::content::buildings
