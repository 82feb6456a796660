#pragma once

namespace fc::content {
struct CityPlan;
}

namespace fc::content::plan {

struct CitySketch;

/// Finds what the plan's streets enclose: its blocks, its rim and its boundary.
void LayOutBlocks(const CitySketch& sketch, CityPlan& plan);

} // namespace fc::content::plan
