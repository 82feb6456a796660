#pragma once

#include "game/catalogue/WheelName.h"
#include "game/vehicle/physics/chassis/WheelPos.h"

namespace fc {

/// Whether a rim is fitted turned inside out (its z scale negated) at that corner. A rim whose pattern runs one way is
/// so turned on one side of the car, so that its pattern runs the same way on both; every other rim never is.
bool IsRimMirrored(WheelName wheel, WheelPos corner);

} // namespace fc
