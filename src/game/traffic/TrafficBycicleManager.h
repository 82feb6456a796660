#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/GameEnums.h"
#include "game/traffic/TrafficParticipants.h"

#include <optional>
#include <vector>

namespace fc {

class PoolingManager;
class RoadTile;

/// Keeps a few bicycles riding on the bicycle lanes round the player, as TrafficManager does the vehicles.
class TrafficBycicleManager : public Component {
public:
    /// Squared metres from the camera beyond which a spawn point counts as out of sight; about 114 m.
    static constexpr float kSightSquareMetres = 13000;

    TrafficBycicleManager& Initialize(GameObject* camTransform, bool isNight, int bycicleNumber, GameCities city);
    /// A count, not a share.
    void TrafficPercentage(int bycicleNumber) { maxNumberOfVehicles = bycicleNumber; }
    void UpdateTiles(std::vector<Ref<RoadTile>> tiles) { activeTiles = std::move(tiles); }
    void UpdateCameraTransform(GameObject* camTransform) { cameraTransform = camTransform; }
    void UpdateTraffic(const GameObject& carTransform);
    void UpdateBots();
    WaypointCar* GetWaypoint(const BotInfo& botInfo) const;
    /// The hour has changed.
    bool IsNight() const { return isNight; }
    bool TrySpawn();

    const std::vector<BotInfo>& BotInfoList() const { return botInfoList; }

    int maxNumberOfVehicles = 3;
    float distanceToDestroyBoat = 150;

private:
    Routine PutTrafficOnRoads();

    std::vector<BotInfo> botInfoList;
    Ref<PoolingManager> poolingManager;
    std::optional<std::vector<Ref<RoadTile>>> activeTiles;
    Ref<GameObject> cameraTransform;
    LayerMask blockLayer = 0, carLayer = 0;
    bool isNight = false;
    GameCities currentCity = GameCities::Miami;
};

} // namespace fc
