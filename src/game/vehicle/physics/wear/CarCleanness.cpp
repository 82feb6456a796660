/*
 * Adds the straight-line distance between successive positions to the dirt, in kilometres, up to
 * the capacity.
 */
#include "game/vehicle/physics/wear/CarCleanness.h"

#include "engine/scene/GameObject.h"

namespace fc {

void CarCleanness::Initialize(float cleannessPercentage, float capacity) {
    maxCleanness = capacity;
    currentCleanness = cleannessPercentage * capacity;
    // Without this the first update would count the distance from the default position as driven.
    oldPoz = Owner().Position();
}

void CarCleanness::UpdateCarCleanness() {
    constexpr float kMetresPerUnitOfDirt = 1000;
    const Vec3 position = Owner().Position();
    currentCleanness = std::min(currentCleanness + Distance(position, oldPoz) / kMetresPerUnitOfDirt, maxCleanness);
    oldPoz = position;
}

} // namespace fc
