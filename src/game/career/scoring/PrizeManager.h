#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarCategory.h"

#include <span>

namespace fc {

/// The fare. It grows only as the route gets shorter than it has ever been in this ride, by 600 a route unit times
/// the car's multiplier: a detour pays nothing, and coming back pays only what is new.
class PrizeManager : public Component {
public:
    static constexpr float kPrizePerUnit = 600;

    PrizeManager& Initialize(CarCategory carCategory);
    /// At the ride's start: the fare is 0 and the whole route is still to be earned.
    void SetMission(std::span<const Vec2> path);
    /// A new destination: the fare stays, and the new route is the mark to beat.
    void UpdateMission(std::span<const Vec2> path);
    /// At every change of tile.
    void UpdateDistance(std::span<const Vec2> path);

    int GetCurrentPrize() const { return currentPrize; }
    void ResetPrize() { currentPrize = 0; }
    float GetTotalMissionDistance() const { return totalMissionDistance; }

    float prizePerUnit = kPrizePerUnit;
    float totalMissionDistance = 0;
    float oldmissionDistance = 0;
    int currentPrize = 0;
    bool missionSet = false;
    float currentMissionDistance = 0;
};

} // namespace fc
