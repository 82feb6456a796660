#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Decides the fare multiplier, the garage list and the fleet rates. No model is Exclusive.
FC_ENUM(CarCategory, Regular, SUV, Performance, Luxury, Supercar, Hypercar, Exclusive, Limousine);

} // namespace fc
