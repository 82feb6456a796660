/*
 * Finds where to put a car back on a road tile, in one pass over the points that keeps the best so
 * far.
 */
#include "game/city/level/RespawnPoints.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr Vec3 kClearanceMetres{5, 5, 5};

bool IsFree(const GameObject& point) {
    return Physics::OverlapBox(point.Position(), kClearanceMetres, MaskOf(GameLayers::botsLayer)).empty();
}

} // namespace

const GameObject* FindRespawnPoint(const GameObject& tile, Vec3 carPosition) {
    const GameObject* holder = tile.FindChild(RoadTile::kRespawnHolderName);
    if (!holder)
        return nullptr;
    const GameObject* best = nullptr;
    for (const GameObject* point : holder->Children()) {
        // Physics is asked only about nearer points. With points at 30, 12 and 8 metres and the
        // last one blocked, the 12 metre one wins.
        if (!best ||
            (Distance(point->Position(), carPosition) < Distance(best->Position(), carPosition) && IsFree(*point)))
            best = point;
    }
    return best;
}

} // namespace fc
