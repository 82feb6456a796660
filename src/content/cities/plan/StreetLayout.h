#pragma once

namespace fc::content {
struct CityPlan;
}

namespace fc::content::plan {

struct CitySketch;

/// Fills the plan's streets and junctions: positions, widths, mouths, corners, signals and tile centres.
void LayOutStreets(const CitySketch& sketch, CityPlan& plan);

} // namespace fc::content::plan
