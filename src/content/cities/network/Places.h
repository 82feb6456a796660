#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::network {

/// The stations, linked into the route graph.
void BuildStations(const CityPlan& plan, CityObjects& objects);

/// Drives start beside the landmarks.
void BuildStartPositions(const CityPlan& plan, CityObjects& objects);

/// Marks the urgent tiles and lists the fallback destinations. After the pavements.
void ChooseDestinations(const CityObjects& objects);

} // namespace fc::content::network
