#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/career/DailyChallanges.h"

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// One row of the challenges popup. Its object carries the row's `MyButton`, which can be pressed only while the
/// prize waits to be claimed.
class ChallengeScript : public Component {
public:
    // The looks of the states, set by the template.
    Color readyToClaimState, inProgressState, claimedState;
    Color activeCup, inactiveCup;

    Ref<ui::Image> background;
    Ref<ui::Text> challengeNameText, challengeDescriptionText, coinsValueText, statsText, statsDescriptionText;
    Ref<ui::Text> claimText, rewardText, claimedText;
    Ref<GameObject> coinsIcon;
    Ref<ui::Image> cup;
    /// The groups that hold the claim caption and the progress.
    Ref<GameObject> claimGroup, statsGroup;

    /// The texts are shown as they are given; `coinsValue` is the prize.
    void Initialize(const std::string& challengeName, const std::string& challengeDescription, int coinsValue,
                    const std::string& stats, const std::string& statsDescription, ChallengeState state);
};

/// Tells a daily row's kind.
class ChallengeDailyScript : public Component {
public:
    ChallengesDailyEnum challengeName = {};
};

/// Tells a lifetime row's kind.
class ChallengeLifetimeScript : public Component {
public:
    ChallengesLifetimeEnum challengeName = {};
};

} // namespace fc
