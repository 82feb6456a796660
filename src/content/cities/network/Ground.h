#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

/// The colliders of everything that can be driven on, and the walls that keep a car on it.
void BuildGround(const CityPlan& plan, const CityObjects& objects);

} // namespace fc::content::network
