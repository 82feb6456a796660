#pragma once

#include <vector>

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

class Chunks;
struct StreetLook;

/// Paint on the roads: centre and lane lines, bicycle lanes, and at signalled junctions crossings and stop lines. One
/// part for each street and junction, drawn on several threads: plain data, which any thread may make.
std::vector<Chunks> PaintMarkings(const CityPlan& plan, const StreetLook& look);
/// Adds the parts to `surfaces` in the plan's order.
void AddMarkings(std::vector<Chunks> parts, Chunks& surfaces);

} // namespace fc::content::streets
