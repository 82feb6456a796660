#pragma once

#include "engine/scene/GameObject.h"

#include <vector>

namespace fc {

/// A node of one of the city's graphs: lanes, pavements, tiles or routes.
class Waypoint : public Component {
public:
    Vec3 Position() const { return Owner().Position(); }

    /// Where one can go from here. The order matters to whoever walks the graph.
    std::vector<Ref<Waypoint>> neighbors;
    /// Nobody is spawned here.
    bool unavailable = false;
};

} // namespace fc
