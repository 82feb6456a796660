/*
 * Pays the fare out of the shrinking length of the remaining route. SetMission or UpdateMission
 * sets the mark in oldmissionDistance, and UpdateDistance pays for each new low and moves the mark
 * there. Initialize scales the rate by the car's category and should come before any distance is
 * paid.
 */
#include "game/career/scoring/PrizeManager.h"

#include "engine/core/Log.h"
#include "game/career/scoring/RouteLength.h"
#include "game/catalogue/CarPrices.h"

namespace fc {

PrizeManager& PrizeManager::Initialize(CarCategory carCategory) {
    prizePerUnit = kPrizePerUnit * CarPrices::GetCarMultiplier(carCategory);
    return *this;
}

void PrizeManager::SetMission(std::span<const Vec2> path) {
    currentPrize = 0;
    totalMissionDistance = oldmissionDistance = RouteLength(path);
    missionSet = true;
}

void PrizeManager::UpdateMission(std::span<const Vec2> path) {
    totalMissionDistance = 0;
    Log::Info("BEFORE {}", totalMissionDistance);
    totalMissionDistance = oldmissionDistance = RouteLength(path);
    Log::Info("AFTER {}", totalMissionDistance);
}

// Before the first SetMission this does nothing, since there is no mark to compare with.
void PrizeManager::UpdateDistance(std::span<const Vec2> path) {
    if (!missionSet)
        return;
    currentMissionDistance = RouteLength(path);
    if (currentMissionDistance < oldmissionDistance) {
        // At 600 a unit, going from 0.5 to 0.25 pays 150, a detour to 0.375 pays nothing, and
        // reaching 0.125 pays 75 more. Each payment is cut to a whole number, and the fraction is
        // not carried over.
        currentPrize += static_cast<int>((oldmissionDistance - currentMissionDistance) * prizePerUnit);
        oldmissionDistance = currentMissionDistance;
    }
}

} // namespace fc
