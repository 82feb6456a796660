#include "content/cities/buildings/Landmarks.h"

namespace fc::content::buildings {

void BuildLandmark(const CityPlan&, const Block&, const CityStyle&, CityMeshes&) {}

} // namespace fc::content::buildings
