#pragma once

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

class Chunks;
struct StreetLook;

/// Paint on the roads: centre and lane lines, bicycle lanes, and at signalled junctions crossings and stop lines.
void BuildMarkings(const CityPlan& plan, const StreetLook& look, Chunks& surfaces);

} // namespace fc::content::streets
