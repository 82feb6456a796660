#pragma once

#include "content/cities/streets/Chunks.h"

#include <vector>

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::streets {

/// What of the streets is plain data, which any thread may make.
struct StreetParts {
    std::vector<Chunks> markings;
};
StreetParts PrepareStreets(const CityPlan& plan);

/// What makes a city's network visible: road surfaces and paint, merged by chunk, and the lamps and signals on its
/// tiles; from `parts` prepared for the same plan. Trees and furniture come with the quality sets.
void BuildStreets(const CityPlan& plan, const CityObjects& objects, StreetParts parts);
void BuildStreets(const CityPlan& plan, const CityObjects& objects);

/// Road textures and materials, and the quality sets "ObjectsQuality/<city>/Objects_<quality>".
void RegisterStreetContent();

} // namespace fc::content::streets
