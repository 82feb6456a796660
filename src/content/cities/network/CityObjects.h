#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace fc {
class GameObject;
class Intersection;
class RoadTile;
class ServiceStation;
} // namespace fc

namespace fc::content {

/// The working objects of a city's scene, listed as the plan lists what they were made from. None is visible yet.
struct CityObjects {
    /// Carries the LevelManager.
    Ref<GameObject> level;
    /// A tile's object stands at the tile's centre, on the ground and unrotated.
    std::vector<Ref<RoadTile>> junctionTiles;
    /// By street, then as in its `tileCentres`.
    std::vector<std::vector<Ref<RoadTile>>> streetTiles;
    /// By junction; empty where there are no signals. The approaches are in the order of the arms.
    std::vector<Ref<Intersection>> intersections;
    /// A station's object stands in its bay, at kerb height, and faces the site's heading.
    std::vector<Ref<ServiceStation>> stations;
    /// Its children are the poses at which a drive can start.
    Ref<GameObject> startPositions;
};

} // namespace fc::content
