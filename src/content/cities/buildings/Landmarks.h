#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"

namespace fc::content::buildings {

/// The landmark that stands on a block, if it has one.
void BuildLandmark(const CityPlan& plan, const Block& block, const CityStyle& style, CityMeshes& meshes);

} // namespace fc::content::buildings
