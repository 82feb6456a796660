#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

enum class LaneUser { Vehicles, Bicycles };

/// The directed graph of lanes along the streets and through the junctions.
void BuildLanes(const CityPlan& plan, const CityObjects& objects, LaneUser user);

} // namespace fc::content::network
