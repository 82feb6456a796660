#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/career/SocialStatus.h"
#include "game/core/GameEnums.h"
#include "game/people/SoundList.h"
#include "game/traffic/TrafficBalance.h"

#include <functional>
#include <optional>
#include <vector>

namespace fc {

class GenericMan;
class ManScriptRagdoll;
class PoolingManager;
class RoadTile;
class WaypointPeople;

/// One person of the spawner.
struct ManInfo {
    Ref<GenericMan> man;
    /// What took his place when he was knocked down.
    Ref<ManScriptRagdoll> ragdoll;
    /// Where he is heading and where he came from, for the choice of his next waypoint.
    Ref<WaypointPeople> currentWaypoint, previousWaypoint;
    TrafficParticipants type = TrafficParticipants::PeopleWalk;
};

/// Keeps up to ten pedestrians, walkers and riders, on the pavements round the player's car, out of the camera's sight
/// when they appear, and removes those left far behind. It also serves the rides: it places waiting clients, sends one
/// to the car, lets him out again, and tells the ride when he has sat down and when he has walked clear.
class TrafficPeopleManager : public Component {
public:
    /// Metres from the car beyond which people are removed.
    static constexpr float distanceToDestroyPeople = 150;
    /// Street traffic; ride clients come on top.
    static constexpr int maxNumberOfPeople = 10;
    /// VIP clients only ever come for rides.
    static constexpr int kVipClients = 2;
    /// A waiting client is sent to the car only from within this squared distance, in square metres.
    static constexpr float kClientReachSquared = 1000;

    /// `isNight` only at Night. The percentages are of `maxNumberOfPeople`.
    TrafficPeopleManager& Initialize(GameObject* camTransform, bool isNight, bool isRaining, int peopleWalkPercent,
                                     int peopleWithVehiclePercent, GameCities city);
    /// New targets after a change of the hour; a lowered one removes nobody at once.
    void TrafficPercentage(int peopleWalkPercent, int peopleWithVehiclePercent);
    /// Once a physics step.
    void UpdatePeople();
    /// Once a second: people this far from the car are removed.
    void UpdateTrafficPeople(const GameObject& carTransform);
    void UpdateTiles(std::vector<Ref<RoadTile>> tiles) { activeTiles = std::move(tiles); }
    void UpdateCameraTransform(GameObject* camTransform) { cameraTransform = camTransform; }
    /// After a change of the hour, with the level's rain.
    void UpdatePeopleUmbrella(bool val);
    int PeopleNumber() const { return static_cast<int>(peopleInfoList.size()); }

    // For the rides.

    /// A waiting client at the point, facing the car.
    GenericMan* AddHuman(WaypointPeople& spawnWaypoint, GameObject& car, SocialStatus socialStatus);
    /// The nearest waiting client walks to the car; null when none waits within reach. Among those within reach, the
    /// nearest one `preferred` accepts goes before the others.
    GenericMan* GetAManInCab(Vec3 position, const std::function<bool(const GenericMan&)>& preferred = {});
    /// The seated client gets out.
    void GetOutOfCab();
    void ChangeManDestination(GenericMan& man, WaypointPeople& waypoint);
    void RemoveMan(GenericMan& man);

    /// The next waypoint for the person, or null at a dead end.
    WaypointPeople* GetWaypoint(const ManInfo& info) const;
    /// One spawn attempt; the person made, if any.
    GenericMan* TrySpawn();

    const std::vector<ManInfo>& PeopleInfoList() const { return peopleInfoList; }
    const std::vector<TrafficBalance>& TrafficBalanceList() const { return trafficBalanceList; }
    bool IsNight() const { return isNight; }
    bool IsRaining() const { return isRaining; }

    const std::vector<SoundList>& FemaleVoice() const { return femaleSoundsList; }
    const std::vector<SoundList>& MaleVoice() const { return maleSoundsList; }

    bool gointGoCab = false, gointGoPath = false;

private:
    static int CountFor(int percent);
    void UpdateSoundsLists();
    void InitializeTrafficBalance(int peopleWalkPercent, int peopleWithVehiclePercent);
    TrafficBalance& AddBalance(const std::string& folder, int count, TrafficParticipants type);
    TrafficBalance* FirstBalance(TrafficParticipants type);
    TrafficBalance* GetTheNextTrafficParticipant();
    GenericMan* CreateHuman(WaypointPeople& spawnWaypoint, bool forCab, SocialStatus socialStatus);
    Routine SpawnPeople();
    void IsManInCar();
    void IsOutOfCar();
    /// A person who was knocked down is swapped for a ragdoll where he can be seen, or simply taken away.
    void PrepareRagdoll(ManInfo& info);
    bool InSight(Vec3 point) const;

    Ref<PoolingManager> poolingManagerRagdoll;
    std::vector<ManInfo> peopleInfoList;
    Ref<GameObject> cameraTransform;
    std::optional<std::vector<Ref<RoadTile>>> activeTiles;
    std::vector<TrafficBalance> trafficBalanceList;
    bool isNight = false, isRaining = false;
    LayerMask blockLayer = 0;
    GameCities city = GameCities::Miami;
    std::vector<SoundList> femaleSoundsList, maleSoundsList;
};

} // namespace fc
