#pragma once

#include "content/cities/plan/CityPlan.h"

namespace fc {
class ServiceStation;
}

namespace fc::content::network {

/// What a station shows besides its buildings: the glowing bay on the ground while it is free, the lamps that light
/// its forecourt at night, and the car wash's foam.
void DressStation(ServiceStation& station, StationKind kind);

} // namespace fc::content::network
