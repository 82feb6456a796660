/*
 * Maps the penalty score to a mood by whole division, held within Happy and Angry.
 */
#include "game/career/scoring/HappinessManager.h"

namespace fc {
namespace {

constexpr int kPointsPerLevel = 10;
constexpr int kAngryFrom = 40;

} // namespace

void HappinessManager::SetHappinessLevel(int penaltyScore) {
    // 9 gives 0 (Happy), 25 gives 2 (Sad), and anything from 30 up gives 3 (Angry).
    happinessLevel = penaltyScore < kAngryFrom ? std::min(penaltyScore / kPointsPerLevel, ToInt(HappinessLevel::Angry))
                                               : ToInt(HappinessLevel::Angry);
    // A score of -10 or less would divide to a negative level, so it is raised to Happy.
    happinessLevel = std::max(happinessLevel, 0);
}

} // namespace fc
