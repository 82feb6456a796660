#pragma once

#include "content/cities/buildings/CityStyle.h"

#include <array>

namespace fc {
class Rng;
}

namespace fc::content::buildings {

/// A plot for one building: a convex quadrilateral, counter-clockwise. Its first side faces the street, except on the
/// lots that fill the inside of a block.
struct Lot {
    std::array<Vec2, 4> corners;
    bool onStreet = true;
};

/// Lots along every side of the block's building line, then inside it, clear of one another and of `keepClear`
/// (convex outlines, such as forecourts).
std::vector<Lot> SplitIntoLots(const Block& block, const LotRule& rule, const std::vector<Polygon>& keepClear,
                               Rng& rng);

/// Whether two convex outlines overlap by more than a sliver.
bool Overlap(const Polygon& a, const Polygon& b);

} // namespace fc::content::buildings
