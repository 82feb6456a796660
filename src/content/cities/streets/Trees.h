#pragma once

#include "content/cities/plan/PlanGeometry.h"
#include "content/cities/streets/StreetLook.h"

#include <vector>

namespace fc {
class GameObject;
}

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

struct TreePlace {
    Vec2 position{};
    TreeKind kind = TreeKind::Broadleaf;
    int variant = 0;
    float yaw = 0;
    float groundHeight = 0;
    /// For the light map.
    float crownHeight = 0;
    float crownRadius = 0;
    /// In a pit on the pavement rather than on grass.
    bool inPavement = true;
};

/// Street trees on the pavements and a wood in each park, the same every time.
std::vector<TreePlace> PlaceTrees(const CityPlan& plan);

/// The trees as objects under `parent`: copies of a few shared meshes, so each kind is one draw call.
void BuildTrees(const CityPlan& plan, GameObject& parent);

} // namespace fc::content::streets
