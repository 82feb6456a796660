#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Where a person is on his way. A plain pedestrian only walks, waits at crossings and stops; WaitForCab to FindingPath
/// are a ride client's road from the kerb into the car and out again.
FC_ENUM(ManState, FreeWalk, TrafficLight, WaitForCab, GoToCab, PrepareToGetInCab, GetInCab, SetManInCar, Sit,
        GetOutOfCar, ResumingPath, FindingPath, Falling, Rise, Hit, Dying, Dead, StopMan);

} // namespace fc
