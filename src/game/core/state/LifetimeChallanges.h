#pragma once

#include "engine/core/Enum.h"
#include "engine/storage/Record.h"

namespace fc {

FC_ENUM(ChallengesLifetimeEnum, ParttimeDriver, FulltimeDriver, UltimateDriver, AspiringDriver, AccomplishedDriver,
        SuperstarDriver, CarCollector, SUVManiac, PerformanceAddict, LuxuryBoss, SupercarSuperstar, KingOfEverything);
/// A challenge only ever moves forward through these.
FC_ENUM(ChallengeState, InProgress, ReadyToClaim, Claimed);

struct ChallengeLifetimeProperties {
    ChallengesLifetimeEnum challengeName = {};
    float numberDone = 0; ///< The challenge's statistic as last measured.
    ChallengeState completed = ChallengeState::InProgress;
};
FC_RECORD(ChallengeLifetimeProperties, challengeName, numberDone, completed)

/// Progress towards the goals of the whole career, saved inside the player record.
struct LifetimeChallanges {
    LifetimeChallanges() { Complete(); }

    /// Leaves exactly one entry per challenge, in order, keeping the progress of those present.
    void Complete();

    std::vector<ChallengeLifetimeProperties> lifetimeChallenges;
};
FC_RECORD(LifetimeChallanges, lifetimeChallenges)

} // namespace fc
