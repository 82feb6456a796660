#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Why the ride controller's state machine takes a step.
FC_ENUM(ReasonToChange, TileChanged, CarParked, ResumeDriving, MissionCanceled, MissionAbort, TimeUp);

} // namespace fc
