#pragma once

#include "content/cars/body/Surface.h"

namespace fc::content::cars {

/// The right half of a rounded box seen from above.
struct PlanOutline {
    struct End {
        float z, bow, corner;
    };
    /// The number of segments across each end's face, round each corner and along the side.
    struct Steps {
        int face, corner, side;
    };

    End front, rear;
    std::function<float(float z)> halfWidthAt;

    /// Points (x, z) from the front centre round to the rear centre.
    std::vector<Vec2> Trace(Steps steps) const;
};

/// The distance along a path to each of its points.
std::vector<float> DistancesAlong(const std::vector<Vec2>& path);

/// Half of a closed shape: a wall of level rings under a lid. Both the lower body and the cabin are one of these.
struct Dome {
    struct Ring {
        /// From the front centre round to the rear centre. The normals are worked out later.
        std::vector<Corner> points;
        /// Shows as a sharp line along the sides, fading out round the ends.
        bool crease = false;
    };

    /// From the bottom up; the last one lies on the lid.
    std::vector<Ring> rings;
    std::function<float(Vec2 plan)> lidHeight;
    /// Where the lid is divided, in shares of the last ring's x, falling to 0.
    std::vector<float> lidShares;

    Surface Skin(Zone wallZone, Zone lidZone) const;
};

} // namespace fc::content::cars
