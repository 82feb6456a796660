#pragma once

#include "content/cities/buildings/CityMeshes.h"

#include <memory>
#include <vector>

namespace fc {
class LightMap;
class Material;
} // namespace fc

namespace fc::content {
struct CityPlan;
}

namespace fc::content::buildings {

/// What the rest of a city scene needs of its buildings.
struct CityBuildings {
    /// Every solid that stands still, for each hour's LightMap (see AddToLightMap).
    std::shared_ptr<const std::vector<Solid>> solids;
    /// Its "_MKGlowTexStrength" lights windows, neon and signs: 0 by day, 1 at night.
    std::shared_ptr<Material> material;
};

/// The meshes of each block's buildings, plain data that any thread may make.
struct BuildingParts {
    std::vector<CityMeshes> blocks;
};
BuildingParts PrepareBuildings(const CityPlan& plan);

/// The buildings on every block's lots, the landmarks, the station buildings and the scenery round the map, merged
/// into tiles, with colliders on the buildings' layer and occluders; from `parts` prepared for the same plan.
CityBuildings BuildCityBuildings(const CityPlan& plan, BuildingParts parts);
CityBuildings BuildCityBuildings(const CityPlan& plan);

void AddToLightMap(const std::vector<Solid>& solids, LightMap& lightMap);

} // namespace fc::content::buildings
