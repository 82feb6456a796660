#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::streets {

struct StreetLook;

/// A lamp at each lamp spot, on the road tile beside it, in the city's own style. Each has a light for the cars and
/// people that pass, a halo, and a light that the light map takes its pool from.
void BuildStreetLamps(const CityPlan& plan, const CityObjects& objects, const StreetLook& look);

} // namespace fc::content::streets
