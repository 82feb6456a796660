/*
 * Probes the road under the player's car to keep track of its current tile, and walks the tile
 * graph to collect the tiles around a given one. The probe needs the layer mask from Initialize. A
 * change of tile raises a flag that stays up until TileChanged reads it. The walk is static and
 * shares no state with the probe.
 */
#include "game/city/roads/RoadsManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameLayers.h"

#include <unordered_set>

namespace fc {
namespace {

// Slanted, so that the line cannot slip down the joint between two tiles.
constexpr Vec3 kProbeStart{0.2f, 1, 0.2f};
// The probe reaches from 1 above the car's position to 5 below it; a road surface outside that
// span isn't found.
constexpr Vec3 kProbeEnd{0, -5, 0};

struct TileWalk {
    bool oneLevel = false;
    std::unordered_set<const Waypoint*> visited;
    std::vector<Waypoint*> result;

    // The step test comes before the insert, so a tile just out of reach isn't marked and can
    // still be entered by a shorter way. In a chain A-B-C-D with two steps from A, the result is
    // A, B, C, or with oneLevel only C.
    void Enter(Waypoint* tile, int stepsLeft) {
        if (!tile || stepsLeft < 0 || !visited.insert(tile).second)
            return;
        if (!oneLevel || stepsLeft == 0)
            result.push_back(tile);
        for (Waypoint* neighbor : tile->neighbors)
            Enter(neighbor, stepsLeft - 1);
    }
};

} // namespace

RoadsManager& RoadsManager::Initialize() {
    roadLayer = MaskOf(GameLayers::roadLayer);
    return *this;
}

void RoadsManager::UpdateCurrentTile(Vec3 carPosition) {
    const auto hit = Physics::Linecast(carPosition + kProbeStart, carPosition + kProbeEnd, roadLayer);
    const GameObject* parent = hit ? hit->collider->Owner().Parent() : nullptr;
    WaypointTile* tile = parent ? parent->GetComponent<WaypointTile>() : nullptr;
    // A miss, or a collider whose parent has no WaypointTile, leaves both the tile and the flag
    // alone.
    if (tile && tile != currentTile) {
        currentTile = tile;
        tileChanged = true;
    }
}

bool RoadsManager::TileChanged() {
    return std::exchange(tileChanged, false);
}

std::vector<Waypoint*> RoadsManager::GetNeighbors(Waypoint* tile, int level, bool oneLevel) {
    TileWalk walk;
    walk.oneLevel = oneLevel;
    walk.Enter(tile, level);
    // The result is a member of a local, so without the move it would be copied.
    return std::move(walk.result);
}

} // namespace fc
