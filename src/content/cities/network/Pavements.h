#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

/// The two-way graph that people walk: a ring round each block with client points, joined by the crossings.
void BuildPavements(const CityPlan& plan, const CityObjects& objects);

} // namespace fc::content::network
