#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::streets {

struct StreetLook;

/// The height of the posts beside the stop lines; the street's name plate sits on top.
constexpr float kSignalPostHeightMetres = 3.4f;

/// A signal post at the stop line of every approach of a signalled junction, with a second head on a mast over the
/// lanes of wide streets. Their lit lamps are the approach's red, yellow and green lights.
void BuildSignalHeads(const CityPlan& plan, const CityObjects& objects, const StreetLook& look);

} // namespace fc::content::streets
