#pragma once

namespace fc::content {
struct CityObjects;
struct CityPlan;
} // namespace fc::content

namespace fc::content::streets {

struct StreetLook;

/// A signal post at the stop line of every approach of a signalled junction, with a second head on a mast over the
/// lanes of wide streets. Their lit lamps are the approach's red, yellow and green lights.
void BuildSignalHeads(const CityPlan& plan, const CityObjects& objects, const StreetLook& look);

} // namespace fc::content::streets
