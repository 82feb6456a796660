#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The steps of a ride. The first three are the searches of the three game modes, numbered as GameMode; nothing
/// enters UrgentDriveToDestination.
FC_ENUM(GameMissions, SearchTaxiMission, SearchUberMission, SearchLimoMission, DriveToDestination,
        UrgentDriveToDestination, Driving, ManIsGattingInCar, ManIsGetttingOutOfCar, MissionComplete);

} // namespace fc
