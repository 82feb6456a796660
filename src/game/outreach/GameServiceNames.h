#pragma once

#include "engine/core/Enum.h"

namespace fc {

// The player's profile stores both by name.

/// One for each lifetime challenge, in the same order.
FC_ENUM(AchievementNames, ParttimeDriver, FulltimeDriver, UltimateDriver, AspiringDriver, AccomplishedDriver,
        SuperstarDriver, CarCollector, SUVManiac, PerformanceAddict, LuxuryBoss, SupercarSuperstar, KingOfEverything);

/// The scores are money, whole kilometres, experience points and milliseconds.
FC_ENUM(LeaderboardNames, AllTimeEarnings, OverallDistanceDrive, LevelReached, HoursPlayed);

} // namespace fc
