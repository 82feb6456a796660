/*
 * Moves the local car to a free start point when another car stands on its own. Begin arms the
 * check, and Update repeats it until the car has been driven away or a reference is gone; before
 * Begin the object counts as settled and does nothing.
 */
#include "game/multiplayer/StartSpots.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/Car.h"

#include <limits>
#include <vector>

namespace fc {
namespace {

/// Farther than this from its start, the car has been driven.
constexpr float kDrivenMetres = 2;

float GroundDistance(Vec3 a, Vec3 b) {
    return Distance(Flat(a), Flat(b));
}

} // namespace

std::optional<std::size_t> FreeStartPoint(std::span<const Vec3> points, std::span<const Vec3> cars, float clearance) {
    std::optional<std::size_t> best;
    float bestClearance = clearance;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3& car : cars)
            nearest = std::min(nearest, GroundDistance(points[i], car));
        // bestClearance begins at the required clearance, so a point must beat that first and then
        // the best so far. With clearance 6 and nearest cars at 4, 9 and 7 metres, the second
        // point wins. Without cars the first point does.
        if (nearest > bestClearance)
            std::tie(best, bestClearance) = std::pair(i, nearest);
    }
    return best;
}

void StartSpots::Begin(Car& driven, GameObject& points) {
    car = driven;
    startPositions = points;
    start = driven.GetCarPosition();
    settled = false;
}

void StartSpots::Update(std::span<const Vec3> earlier, std::span<const Vec3> all) {
    if (settled || !car || !startPositions) {
        settled = true;
        return;
    }
    const Vec3 here = car->GetCarPosition();
    if (GroundDistance(here, start) > kDrivenMetres) {
        settled = true;
        return;
    }
    // The earlier cars decide whether to move, while all of them decide where to.
    const bool blocked =
        std::ranges::any_of(earlier, [&](Vec3 other) { return GroundDistance(other, here) < kOverlapMetres; });
    if (!blocked)
        return;

    std::vector<Vec3> points;
    for (const GameObject* point : startPositions->Children())
        points.push_back(point->Position());
    const std::optional<std::size_t> free = FreeStartPoint(points, all, kOverlapMetres);
    if (!free)
        return;
    const GameObject& point = startPositions->Child(static_cast<int>(*free));
    Log::Info("Another player's car stands on this start; moving to {}", point.Name());
    car->Respawn(point.Position(), point.Rotation());
    car->ResetSmooth();
    car->StartResumingCar();
    // The start moves along with the car; otherwise the next Update would take the respawn for
    // driving and settle.
    start = point.Position();
}

} // namespace fc
