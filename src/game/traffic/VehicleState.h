#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// StopInPoint is stopping at a light; Wait is blocked, before reversing; Stop is held by what is ahead.
FC_ENUM(VehicleState, Drive, Reverse, StopInPoint, Wait, Stop, Dying, Dead);

} // namespace fc
