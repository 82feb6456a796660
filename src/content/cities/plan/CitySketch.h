#pragma once

#include "content/cities/plan/CityPlan.h"

#include <array>
#include <string>
#include <vector>

namespace fc::content::plan {

/// A city as drawn in data/cities/plans (the README there explains the drawing), already bent into shape.
struct CitySketch {
    struct Link {
        int from = 0; ///< Index into `points`.
        int to = 0;
        StreetClass streetClass = StreetClass::Street;
    };
    /// Says what the block around `position` is used for.
    struct Label {
        Vec2 position{};
        LandUse use = LandUse::LowRise;
        std::string landmark;
    };

    unsigned seed = 0;
    float size = 0;
    float pavementWidth = 0;
    bool bicycleLanes = false;
    int stationsOfEachKind = 0;
    std::vector<Vec2> points; ///< Some are not linked to anything.
    std::vector<Link> links;
    std::vector<Label> labels;
    std::array<LandUse, 4> rim{}; ///< North, east, south, west.
};

CitySketch LoadCitySketch(const std::string& cityName);

} // namespace fc::content::plan
