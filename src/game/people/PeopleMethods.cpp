/*
 * Finds a pavement point where a person can appear unnoticed. GetFreeWaypoint searches the tiles
 * outwards from a given one and puts each kerbside point to IsWaypointFree, which tests sight, use
 * and room.
 */
#include "game/people/PeopleMethods.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/core/GameLayers.h"

namespace fc::PeopleMethods {
namespace {

/// Nearer than this, in metres, a point is in plain sight.
constexpr float kSightSquared = 50 * 50;
constexpr float kEyeHeight = 2;
constexpr Vec3 kStandingRoom{1, 1, 1};
constexpr int kRings = 50;

} // namespace

bool IsWaypointFree(const WaypointPeople& spawnWaypoint, Vec3 cameraPosition) {
    const Vec3 p = spawnWaypoint.Position();
    const Vec3 e = p + kUp * kEyeHeight;
    // Lengths are squared, so 50 m is 2500. The ray is cast only for nearer points, and it runs
    // from head height so that a low wall does not count as cover for a whole person.
    const bool unseen = SqrLength(e - cameraPosition) > kSightSquared ||
                        Physics::Linecast(e, cameraPosition, MaskOf(GameLayers::buildingCollidersLayer)).has_value();
    return unseen && !spawnWaypoint.unavailable && !spawnWaypoint.intersection &&
           Physics::OverlapBox(p, kStandingRoom, MaskOf(GameLayers::peopleLayer)).empty();
}

WaypointPeople* GetFreeWaypoint(WaypointTile* currentTile, Vec3 cameraPosition) {
    // A null tile skips the search and gives null. The order is fixed by the rings and not random,
    // so repeated calls can return the same point while it stays free.
    for (int ring = 0; ring < kRings && currentTile; ++ring) {
        for (const RoadTile* tile : RoadsManager::GetComponents<RoadTile>(ring, currentTile, true)) {
            if (!tile || !tile->peopleWaypointHolder)
                continue;
            for (const GameObject* child : tile->peopleWaypointHolder->Children()) {
                const std::string& name = child->Name();
                if (name.find("_Up") == std::string::npos && name.find("_Down") == std::string::npos)
                    continue;
                auto* waypoint = child->GetComponent<WaypointPeople>();
                if (waypoint && IsWaypointFree(*waypoint, cameraPosition))
                    return waypoint;
            }
        }
    }
    return nullptr;
}

} // namespace fc::PeopleMethods
