/*
 * Turns a city's sketch into a plan on the first request and hands out the same plan from then on.
 */
#include "content/cities/plan/CityPlan.h"

#include "content/cities/plan/BlockLayout.h"
#include "content/cities/plan/CitySketch.h"
#include "content/cities/plan/SiteLayout.h"
#include "content/cities/plan/StreetLayout.h"

#include <map>

namespace fc::content {
namespace {

CityPlan MakeCityPlan(const std::string& cityName) {
    const plan::CitySketch sketch = plan::LoadCitySketch(cityName);
    CityPlan city;
    city.name = cityName;
    city.seed = sketch.seed;
    city.size = sketch.size;
    city.pavementWidth = sketch.pavementWidth;
    city.bicycleLanes = sketch.bicycleLanes;
    // Streets go first, because the blocks are found by walking along them.
    plan::LayOutStreets(sketch, city);
    plan::LayOutBlocks(sketch, city);
    plan::PlaceStations(city, sketch.stationsOfEachKind);
    plan::PlaceSpots(city);
    plan::PlaceSounds(city);
    return city;
}

} // namespace

Polygon Junction::Outline() const {
    // The corners follow each other round the junction, so the edge from one to the next spans the
    // mouth of an arm.
    Polygon outline;
    for (const JunctionCorner& corner : corners)
        outline.insert(outline.end(), corner.kerb.begin(), corner.kerb.end());
    return outline;
}

Polygon StationSite::Footprint() const {
    constexpr float kHalf = kWidthMetres / 2;
    // In order round the rectangle, so that its edges do not cross.
    return {Point(kHalf, 0), Point(-kHalf, 0), Point(-kHalf, kDepthMetres), Point(kHalf, kDepthMetres)};
}

const CityPlan& GetCityPlan(const std::string& cityName) {
    static std::map<std::string, CityPlan> plans;
    auto found = plans.find(cityName);
    // The plan is made before the insertion, so a load that throws leaves no entry. References
    // handed out earlier stay valid, since a map does not move its entries.
    if (found == plans.end())
        found = plans.emplace(cityName, MakeCityPlan(cityName)).first;
    return found->second;
}

} // namespace fc::content
