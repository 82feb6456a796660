#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

namespace fc {

/// Solid things, in world space, behind which nothing need be drawn: a street hides most of a city.
class Occluders : public Listed<Occluders> {
public:
    struct Prism {
        std::vector<Vec2> corners; ///< Anticlockwise in (x, z).
        Vec2 centre;
        float radius;
        float top;
    };

    /// An upright prism from the ground (y = 0) to `top`, which must be opaque all through: no arches or courtyards.
    /// A footprint that is not convex, or is too small to hide much, is ignored.
    void Add(std::vector<Vec2> footprint, float top);

    const std::vector<Prism>& Prisms() const { return prisms; }

private:
    std::vector<Prism> prisms;
};

} // namespace fc
