/*
 * Adds up the straight steps between the player's positions from one update to the next while
 * counting is on.
 */
#include "game/career/scoring/DistanceManager.h"

#include "engine/scene/GameObject.h"

namespace fc {

DistanceManager& DistanceManager::Initialize(GameObject& carTransform) {
    player = carTransform;
    return *this;
}

// Initialize must come first: the starting position is taken here, so that movement before the
// ride is not counted. Stopping keeps the total; starting again clears it.
void DistanceManager::StartCounting() {
    currentDistance = 0;
    if (player)
        oldPosition = player->Position();
    count = true;
}

void DistanceManager::UpdateDistance() {
    if (!count || !player)
        return;
    const Vec3 now = player->Position();
    // Summed in world units and scaled only when read: steps of 1 and 2 units give 3, which
    // GetDistance reports as 15 metres.
    currentDistance += Distance(now, oldPosition);
    oldPosition = now;
}

} // namespace fc
