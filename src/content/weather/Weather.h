#pragma once

namespace fc::content {

struct CityPlan;

/// The rain ("Rain/Rain"), its thunder and the city's ambience clips, and the wet roads' mirror and settings.
void RegisterWeather();

} // namespace fc::content
