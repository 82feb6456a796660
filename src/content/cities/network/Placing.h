#pragma once

#include "content/cities/plan/CityPlan.h"
#include "game/city/roads/Waypoint.h"

namespace fc::content::network {

/// A car is put down from this high, so that its wheels never start below the ground.
constexpr float kCarDropMetres = 0.15f;

/// A child at a place on the map. The parent must not be rotated.
inline GameObject& Place(GameObject& parent, std::string name, Vec2 position, Vec2 facing, float height = 0) {
    return parent.CreateChild(std::move(name), FromPlan(position, height) - parent.Position(),
                              Euler(0, YawOf(facing), 0));
}

inline void LinkBothWays(Waypoint& a, Waypoint& b) {
    a.neighbors.emplace_back(b);
    b.neighbors.emplace_back(a);
}

/// One direction of a street. Distances run with its traffic, from the junction behind.
struct Carriageway {
    const Street& street;
    /// From the street's `from` to its `to`.
    bool forwards;

    int JunctionBehind() const { return forwards ? street.from : street.to; }
    int JunctionAhead() const { return forwards ? street.to : street.from; }
    Vec2 Direction() const { return forwards ? street.direction : -street.direction; }
    float Begin() const { return forwards ? street.begin : street.length - street.end; }
    float End() const { return forwards ? street.end : street.length - street.begin; }
    Vec2 Point(float along, float toRight) const {
        return forwards ? street.Point(along, toRight) : street.Point(street.length - along, -toRight);
    }

    int TileCount() const { return static_cast<int>(street.tileCentres.size()); }
    /// The street's own index of the tile that traffic passes in that place.
    int TileIndex(int passed) const { return forwards ? passed : TileCount() - 1 - passed; }
    float TileCentre(int passed) const {
        const float centre = street.tileCentres[TileIndex(passed)];
        return forwards ? centre : street.length - centre;
    }
};

/// Which of a junction's arms a street is.
inline int ArmOf(const Junction& junction, int street) {
    return static_cast<int>(std::ranges::find(junction.arms, street, &JunctionArm::street) - junction.arms.begin());
}

} // namespace fc::content::network
