#pragma once

#include "content/cities/network/CityObjects.h"

namespace fc::content {

struct CityPlan;

/// Makes everything that a city needs to be driven in: tiles, ground, lanes, pavements, signals, stations and
/// destinations. Call it from a scene builder, so that nothing wakes before it is wired.
CityObjects BuildCityNetwork(const CityPlan& plan);

} // namespace fc::content
