#pragma once

#include "content/cities/network/CityObjects.h"

namespace fc::content {

struct CityPlan;

/// Everything of a city but the level's driver: its working network, its streets and its lighting. Call it from a
/// scene builder, so that nothing wakes before it is wired.
CityObjects BuildCity(const CityPlan& plan);
/// Starts making the plain data of BuildCity on other threads, for the next BuildCity of the same plan, which the
/// plan must outlive.
void PrepareCity(const CityPlan& plan);

/// What the cities load besides their scenes: the hours' companion scenes, the quality sets, textures and skies.
void RegisterCityContent();

} // namespace fc::content
