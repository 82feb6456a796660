#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/GameEnums.h"
#include "game/traffic/TrafficBalance.h"
#include "game/traffic/TrafficParticipants.h"

#include <optional>
#include <vector>

namespace fc {

class RoadTile;

/// Keeps cars, big vehicles, special vehicles and motorcycles driving on the tiles round the player, out of the
/// player's sight when they appear and disappear. Placing runs once a frame, driving once a physics step and
/// despawning once a second, each from the level.
class TrafficManager : public Component {
public:
    /// Metres from the camera beyond which a spawn point counts as out of sight even in plain view.
    static constexpr float kSightMetres = 100;
    /// A new vehicle starts this far behind its waypoint.
    static constexpr float kSpawnBackMetres = 4;

    /// Shares are percentages of `maxNumberOfVehicles`.
    TrafficManager& Initialize(GameObject* camTransform, bool isNight, QualityLevel quality, GameCities city,
                               int percentRegularCar, int percentBigCar, int percentSpecialCar, int percentMotorcycle);
    /// New targets; vehicles already on the road stay.
    void TrafficPercentage(int percentRegularCar, int percentBigCar, int percentSpecialCar, int percentMotorcycle);
    void UpdateTiles(std::vector<Ref<RoadTile>> tiles) { activeTiles = std::move(tiles); }
    void UpdateCameraTransform(GameObject* camTransform) { cameraTransform = camTransform; }
    /// Parks what has fallen far behind the player's car.
    void UpdateTraffic(const GameObject& carTransform);
    /// One physics step for every vehicle.
    void UpdateBots(bool paused);
    /// Lamps on or off, and the weather as the level last told it.
    void UpdateCarLights(bool val);
    /// Whether it rains in the level; vehicles placed from now on know it.
    void SetRaining(bool raining) { isRaining = raining; }
    void RemoveBot(GenericVehicle* bot);
    /// No listed vehicle heads for it.
    bool IsWaypointFree(const WaypointCar* waypoint) const;
    /// The kind that most falls short of its target, counted as on the road; null when none does.
    TrafficBalance* GetTheNextTrafficParticipant();
    WaypointCar* GetWaypoint(const BotInfo& botInfo) const;
    /// One placing attempt; true when a vehicle was placed.
    bool TrySpawn();

    const std::vector<BotInfo>& BotInfoList() const { return botInfoList; }
    const std::vector<TrafficBalance>& TrafficBalanceList() const { return trafficBalanceList; }
    bool IsNight() const { return isNight; }

    int maxNumberOfVehicles = 10;
    float distanceToDestroyBoat = 150;

private:
    static int CountFor(int percent, int cap);
    Routine PutTrafficOnRoads();
    bool InSight(Vec3 point) const;
    TrafficBalance& AddBalance(TrafficParticipants type, int count);

    std::vector<BotInfo> botInfoList;
    std::vector<TrafficBalance> trafficBalanceList;
    std::optional<std::vector<Ref<RoadTile>>> activeTiles;
    Ref<GameObject> cameraTransform;
    LayerMask blockLayer = 0, carLayer = 0, roadLayer = 0;
    bool isNight = false;
    QualityLevel quality = QualityLevel::Low;
    GameCities currentCity = GameCities::Miami;
    bool isPause = false;
    bool isRaining = false;
};

} // namespace fc
