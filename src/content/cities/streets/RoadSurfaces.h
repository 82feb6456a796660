#pragma once

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

class Chunks;
struct StreetLook;

/// The carriageways, kerbs and pavements of every street and junction.
void BuildRoadSurfaces(const CityPlan& plan, const StreetLook& look, Chunks& surfaces);

} // namespace fc::content::streets
