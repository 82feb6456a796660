#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"

namespace fc::content::buildings {

/// The floor of a block inside its building line: yards, lawns and paths, paved squares, water behind a quay.
void BuildOpenLand(const CityPlan& plan, const Block& block, const CityStyle& style, CityMeshes& meshes);

} // namespace fc::content::buildings
