#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"

namespace fc::content::buildings {

/// What lies beyond the outermost streets: a row of buildings, a beach and the sea, a quay, hills, and far away the
/// rest of the city. The car meets the network's wall long before any of it.
void BuildEdges(const CityPlan& plan, const CityStyle& style, CityMeshes& meshes);

} // namespace fc::content::buildings
