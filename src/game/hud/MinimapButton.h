#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

class Waypoint;

/// On a pin that can be tapped: the spot that it stands for.
class MinimapButton final : public Component {
public:
    void Initialize(Waypoint* spot, Vec3 worldPosition);
    Waypoint* GetWaypoint() const { return waypoint; }
    Vec3 GetPosition() const { return position; }

private:
    Ref<Waypoint> waypoint;
    Vec3 position{};
};

} // namespace fc
