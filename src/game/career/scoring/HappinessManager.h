#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace fc {

FC_ENUM(HappinessLevel, Happy, Shocked, Sad, Angry);

/// The client's mood, a band of ten points of the ride's penalty score each.
class HappinessManager : public Component {
public:
    void SetHappinessLevel(int penaltyScore);
    void ResetHappinessLevel() { happinessLevel = 0; }
    int GetHappinessLevel() const { return happinessLevel; }

    int happinessLevel = 0;
};

/// The ride's experience: a thousand a route unit.
class XPManager : public Component {
public:
    static constexpr float kPerUnit = 1000;

    void CalculateXP(float distance) { currentXP = distance * kPerUnit; }
    void UpdateXP(float distance) { currentXP += distance * kPerUnit; }
    int GetXP() const { return static_cast<int>(currentXP); }

    float currentXP = 0;
};

} // namespace fc
