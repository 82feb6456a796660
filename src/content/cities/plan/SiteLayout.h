#pragma once

namespace fc::content {
struct CityPlan;
}

namespace fc::content::plan {

/// Spreads the stations over a plan that has its blocks, as far from others of their kind as they can be.
void PlaceStations(CityPlan& plan, int ofEachKind);

/// Finds the places for lamps, trees and furniture. After the stations, whose fronts stay open.
void PlaceSpots(CityPlan& plan);

void PlaceSounds(CityPlan& plan);

} // namespace fc::content::plan
