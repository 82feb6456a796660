#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::streets {

/// What makes a city's network visible: road surfaces and paint, merged by chunk, and the lamps and signals on its
/// tiles. Trees and furniture come with the quality sets.
void BuildStreets(const CityPlan& plan, const CityObjects& objects);

/// Road textures and materials, and the quality sets "ObjectsQuality/<city>/Objects_<quality>".
void RegisterStreetContent();

} // namespace fc::content::streets
