#pragma once

#include "game/traffic/RoadVehicle.h"

namespace fc {

/// An ordinary car, van, bus or lorry of the traffic.
class CarBot : public RoadVehicle {};

} // namespace fc
