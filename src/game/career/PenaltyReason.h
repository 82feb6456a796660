#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// What a ride is penalised for.
FC_ENUM(PenaltyReason, TrafficLights, HitMan, KillMan, HitCar, HitMotorcycle, HighSpeed);

} // namespace fc
