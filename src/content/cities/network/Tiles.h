#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

/// The road tiles with their empty holders, their respawn points, their links and the route graph.
void BuildTiles(const CityPlan& plan, CityObjects& objects);

} // namespace fc::content::network
