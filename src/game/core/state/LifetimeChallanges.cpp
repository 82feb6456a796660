/*
 * Rebuilds the challenge list from the enum, so that a loaded record with entries missing,
 * repeated or out of order becomes regular again.
 */
#include "game/core/state/LifetimeChallanges.h"

#include <algorithm>

namespace fc {

void LifetimeChallanges::Complete() {
    std::vector<ChallengeLifetimeProperties> all;
    for (const ChallengesLifetimeEnum name : EnumValues<ChallengesLifetimeEnum>()) {
        const auto known = std::ranges::find(lifetimeChallenges, name, &ChallengeLifetimeProperties::challengeName);
        // Of repeated entries the first one's progress survives.
        all.push_back(known != lifetimeChallenges.end() ? *known : ChallengeLifetimeProperties{.challengeName = name});
    }
    lifetimeChallenges = std::move(all);
}

} // namespace fc
