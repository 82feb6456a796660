#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <span>

namespace fc {

class Car;
class GameObject;

/// Of the start points, the one farthest on the ground from every car, if it is clear of them all by `clearance`.
std::optional<std::size_t> FreeStartPoint(std::span<const Vec3> points, std::span<const Vec3> cars, float clearance);

/// Two players of a room may draw the same start point, and the other players' cars only arrive once the level has
/// loaded. Until this player's car first moves, it gives way to a car of a player who was in the room before: it goes
/// to the start point that lies farthest from all of them.
class StartSpots {
public:
    /// `startPositions` holds the city's start points as children; the car stands on one of them.
    void Begin(Car& car, GameObject& startPositions);
    /// Each frame, with the other players' cars: `earlier` are those that have just appeared, of players who entered
    /// the room before this one.
    void Update(std::span<const Vec3> earlier, std::span<const Vec3> all);

    /// Once the car has left its start on its own, it stays wherever it is driven.
    bool Settled() const { return settled; }

    /// Closer than this on the ground, two cars stand on the same spot.
    static constexpr float kOverlapMetres = 6;

private:
    Ref<Car> car;
    Ref<GameObject> startPositions;
    Vec3 start{};
    bool settled = true;
};

} // namespace fc
