/*
 * Places bicycles on bike waypoints of the active tiles, steers them from waypoint to waypoint and
 * takes back those that fall far behind. A routine tries one random spot a frame, and the spot
 * must be out of the camera's sight and clear of other traffic before a copy leaves the pool. Each
 * placed bicycle has one entry in botInfoList, which UpdateBots keeps pointed at its current
 * waypoint and UpdateTraffic shrinks. Nothing is placed until UpdateTiles has supplied tiles.
 */
#include "game/traffic/TrafficBycicleManager.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/city/pooling/PoolingManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointCar.h"
#include "game/core/GameLayers.h"
#include "game/traffic/GenericVehicle.h"
#include "game/traffic/TrafficManager.h"

namespace fc {
namespace {

constexpr const char* kFolder = "Bots/Bycicle";
constexpr float kSightPointLift = 2;
constexpr float kFreeSpotHalfMetres = 5;

} // namespace

TrafficBycicleManager& TrafficBycicleManager::Initialize(GameObject* camTransform, bool night, int bycicleNumber,
                                                         GameCities city) {
    blockLayer = MaskOf(GameLayers::buildingCollidersLayer);
    carLayer = MaskOf(GameLayers::botsLayer);
    botInfoList.clear();
    cameraTransform = camTransform;
    isNight = night;
    maxNumberOfVehicles = bycicleNumber;
    currentCity = city;
    // Call Initialize once for a component: each call adds another pool and starts another endless
    // placing routine.
    poolingManager = Owner().AddComponent<PoolingManager>().Initialize(kFolder, maxNumberOfVehicles, city, true);
    StartRoutine(PutTrafficOnRoads());
    return *this;
}

Routine TrafficBycicleManager::PutTrafficOnRoads() {
    while (true) {
        TrySpawn();
        co_await NextFrame{};
    }
}

bool TrafficBycicleManager::TrySpawn() {
    // The limit is read on every attempt, so a lower number from TrafficPercentage stops new
    // placing while bicycles already out ride on.
    if (std::ssize(botInfoList) >= maxNumberOfVehicles || !activeTiles || activeTiles->empty())
        return false;
    const RoadTile* tile = Random().Pick(*activeTiles);
    if (!tile || !tile->bikeWaypointsHolder || tile->bikeWaypointsHolder->ChildCount() == 0)
        return false;
    GameObject& point = tile->bikeWaypointsHolder->Child(Random().Range(0, tile->bikeWaypointsHolder->ChildCount()));
    auto* waypoint = point.GetComponent<WaypointCar>();
    if (!waypoint)
        return false;
    const Vec3 lifted = waypoint->Position() + kUp * kSightPointLift;
    if (cameraTransform) {
        const Vec3 camera = cameraTransform->Position();
        // Both sides are squared, which spares a root. A point 100 m away gives 10000, under the
        // limit, so it is refused unless a building cuts the line; one 120 m away gives 14400 and
        // passes without a cast.
        if (SqrLength(lifted - camera) <= kSightSquareMetres && !Physics::Linecast(lifted, camera, blockLayer))
            return false;
    }
    if (!Physics::OverlapBox(waypoint->Position(), Vec3{kFreeSpotHalfMetres}, carLayer).empty())
        return false;
    // The copy is taken after the cheaper refusals, so a bad spot costs the pool nothing.
    GameObject* copy = poolingManager ? poolingManager->GetObject() : nullptr;
    auto* bicycle = copy ? copy->GetComponent<GenericVehicle>() : nullptr;
    if (!bicycle)
        return false;
    copy->SetPose(waypoint->Position() - point.Forward() * TrafficManager::kSpawnBackMetres, point.Rotation());
    copy->SetActive(true);
    // Position and activation come before Initialize. Bicycles are told of no rain and get the
    // lowest quality.
    bicycle->Initialize(waypoint, isNight, false, QualityLevel::Low);
    botInfoList.push_back({bicycle, waypoint, TrafficParticipants::Bycicle});
    return true;
}

void TrafficBycicleManager::UpdateBots() {
    for (BotInfo& info : botInfoList) {
        GenericVehicle* bicycle = info.bot;
        if (!bicycle)
            continue;
        // A true result from Move asks for the next waypoint. The entry and the bicycle are
        // updated together, since the next choice starts from the entry.
        if (bicycle->Move()) {
            WaypointCar* next = GetWaypoint(info);
            info.currentWaypoint = next;
            bicycle->ChangeWaypoint(next);
        } else if (bicycle->State() == VehicleState::Dying) {
            bicycle->RemoveManToPrepareRagdoll();
        }
    }
}

WaypointCar* TrafficBycicleManager::GetWaypoint(const BotInfo& botInfo) const {
    const WaypointCar* current = botInfo.currentWaypoint;
    // A lane end gives null, which UpdateBots stores and passes on to the bicycle.
    if (!current || current->neighbors.empty())
        return nullptr;
    // Every neighbour is equally likely; one that is not a WaypointCar comes out as null.
    return dynamic_cast<WaypointCar*>(Random().Pick(current->neighbors).Get());
}

void TrafficBycicleManager::UpdateTraffic(const GameObject& carTransform) {
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (auto i = std::ssize(botInfoList); i-- > 0;) {
        GenericVehicle* bicycle = botInfoList[i].bot;
        if (bicycle && Distance(bicycle->Owner().Position(), carTransform.Position()) < distanceToDestroyBoat)
            continue;
        // An entry whose bicycle is already gone fails the distance test above and is just erased.
        if (bicycle)
            bicycle->RemoveBot();
        botInfoList.erase(botInfoList.begin() + i);
    }
}

} // namespace fc
