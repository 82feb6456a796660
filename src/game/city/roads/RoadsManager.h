#pragma once

#include "game/city/roads/WaypointTile.h"

namespace fc {

/// Knows the tile under the player's car, and finds the tiles around a tile.
class RoadsManager : public Component {
public:
    RoadsManager& Initialize();

    /// Off the road, or high above it, the last tile stays.
    void UpdateCurrentTile(Vec3 carPosition);
    /// True once after each change.
    bool TileChanged();

    /// The tiles that a depth-first walk reaches within `level` steps, or with `oneLevel` only those that it reaches
    /// with its last step. The walk enters no tile twice, so one that it first met by a detour hides those behind it.
    static std::vector<Waypoint*> GetNeighbors(Waypoint* tile, int level, bool oneLevel);

    /// The T of each of those tiles that has one.
    template <class T>
    static std::vector<Ref<T>> GetComponents(int level, Waypoint* tile, bool oneLevel) {
        std::vector<Ref<T>> components;
        for (const Waypoint* reached : GetNeighbors(tile, level, oneLevel)) {
            if (T* component = reached->Owner().GetComponent<T>())
                components.emplace_back(component);
        }
        return components;
    }

    /// Empty until the car has first been found on a tile.
    Ref<WaypointTile> currentTile;

private:
    LayerMask roadLayer = 0;
    bool tileChanged = false;
};

} // namespace fc
