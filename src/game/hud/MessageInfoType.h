#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The kind of a HUD notice. Its number is its priority: higher ones are shown first.
FC_ENUM(MessageInfoType, None = 0, RedLight = 100, PedestrianHit = 101, Accident = 102, PedestrianKill = 103,
        HighSpeed = 30, DamageWarnings = 6, FuelWarnings = 5, Challenge = 10, LevelUnlock = 20, LevelUp = 40,
        DestinationChanged = 150, MissionCanceled = 151, SaveTrouble = 160);

} // namespace fc
