#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

/// The intersections and their triggers. Lanes, pavements and lamps add themselves to the approaches afterwards.
void BuildSignals(const CityPlan& plan, CityObjects& objects);

} // namespace fc::content::network
