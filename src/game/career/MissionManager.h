#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/career/ClientManager.h"
#include "game/career/GameMissions.h"
#include "game/career/PenaltyReason.h"
#include "game/career/ReasonToChange.h"
#include "game/core/GameEnums.h"

#include <memory>
#include <optional>
#include <vector>

namespace fc {

class ActiveZoneManager;
class CameraManager;
class Car;
class DistanceManager;
class FirebaseMissionStart;
class GenericMan;
class HappinessManager;
class InGameInterface;
class PathManager;
class PenaltyManager;
class PrizeManager;
class RideTimeManager;
class RoadsManager;
class SoundLoaderManager;
class TrafficPeopleManager;
class Waypoint;
class WaypointPeople;
class WaypointTile;
class XPManager;

/// The career rides of one city level. It looks for clients round the car as the game mode has it (Taxi, Uber or
/// Limousine), lets one board when the car stops in his marker, picks a destination, runs the fare, the clock, the
/// odometer and the experience, lets him out when the car stops in the destination marker and opens the result.
///
/// The car, the traffic, the people and the screens reach it only through the events below, which do nothing while
/// no level listens. The level calls `UpdateMissionManager` every frame and `UpdateOnTileChanged` on a new tile.
class MissionManager : public Component {
public:
    /// Seconds between two calls of a ride-hailing client.
    static constexpr float showCallPopupTime = 60;
    /// Seconds after which a boarding client is put in the car.
    static constexpr float kTimeToGoToCab = 15;
    /// A destination lies at least this far from the car, when one can be found.
    static constexpr float kLeastDestinationMetres = 400;
    /// Speeding is above this, in whole km/h.
    static constexpr int kSpeedLimitKmh = 80;

    // The ride's events.

    /// The state machine's steps, from the people, the map and the controller itself.
    static void TriggerMissionChangedEvent(ReasonToChange reason) { Events().onMissionChanged.Raise(reason); }
    static Event<ReasonToChange>& OnMissionChanged() { return Events().onMissionChanged; }
    /// A ride-hailing client was chosen, at this place.
    static void TriggerMissionSelectedEvent(Vec3 position) { Events().onMissionSelected.Raise(position); }
    static Event<Vec3>& OnMissionSelected() { return Events().onMissionSelected; }
    /// A client who was on his way to the car, or waiting for it, is gone.
    static void TriggerManKilledEvent(bool wasGoingToCab) { Events().onManKilled.Raise(wasGoingToCab); }
    static Event<bool>& OnManKilled() { return Events().onManKilled; }
    /// Whatever the player hits or runs reports it here; the controller decides what it costs.
    static void TriggerPenaltyEvent(PenaltyReason reason) { Events().onPenalty.Raise(reason); }
    static Event<PenaltyReason>& OnPenalty() { return Events().onPenalty; }
    /// The client's card has closed: the clock runs.
    static void TriggerStartCountTimeEvent() { Events().onStartCountTime.Raise(); }
    static Event<>& OnStartCountTime() { return Events().onStartCountTime; }

    /// The controller of the running level; null outside a career level.
    static MissionManager* Instance();

    MissionManager();
    ~MissionManager() override;

    void Initialize(CameraManager& cameraManager, RoadsManager& roadsManager,
                    TrafficPeopleManager& trafficPeopleManager, Car& playerCar, InGameInterface* inGameInterface,
                    PathManager& pathManager, GameCities city);

    /// The state machine's step: the transition for the reason, then the action of the state it is in.
    void TileChanged(ReasonToChange reasonToChange);
    /// Each frame.
    void UpdateMissionManager();
    /// The car has entered another road tile.
    void UpdateOnTileChanged();
    /// The car was towed to a station there: the route starts again from it.
    void UpdatePathSpecialBuildings(Waypoint* waypoint);
    /// The accept button of a ride-hailing call.
    void SetDestinationFromCall();
    /// Null when the city has no pavement to end a ride on.
    WaypointPeople* FindADestination();
    void ResetPath();

    // What the result popup reads of the last ride.

    /// The fare, doubled for a VIP.
    int GetMoney() const;
    int GetCoins() const;
    int GetMaxCoins() const;
    /// Metres.
    int GetDistance() const;
    int GetXP() const;
    int GetHappinesslevel() const;
    /// None before the first client.
    std::optional<ClientCard> GetClientProfile() const { return clientManager.GetClientProfile(); }
    /// The last ride was an urgent one whose time ran out; the result popup reads and clears it.
    bool UrgentMissionFailed() const { return urgentMissionFailed; }
    void SetUrgentMissionFailed(bool failed) { urgentMissionFailed = failed; }

    bool InMission() const { return activeMission == GameMissions::Driving; }
    void LevelComplete();
    GameMissions ActiveMission() const { return activeMission; }
    /// The search of the current game mode.
    static GameMissions SearchMission();
    /// Seconds left to drive the client.
    float TimeLeft() const;
    int CurrentFare() const;
    ActiveZoneManager& Markers() const { return *activeZones; }
    GenericMan* CurrentMan() const { return genericMan; }
    /// Where the current ride ends.
    WaypointPeople* Destination() const { return missionDestination; }

    float timeToCall = 0;

protected:
    void OnDestroy() override;

private:
    struct EventSet {
        Event<ReasonToChange> onMissionChanged;
        Event<Vec3> onMissionSelected;
        Event<bool> onManKilled;
        Event<PenaltyReason> onPenalty;
        Event<> onStartCountTime;
    };
    static EventSet& Events();

    // The actions of the states.
    void SearchTaxi();
    void SearchUber();
    void SearchLimo();
    void StartRide();
    void WhileDriving();
    void LetClientIn();
    void LetClientOut();
    void CompleteMission();

    void CancelMission();
    void ClientKilled(bool wasGoingToCab);
    void UberMissionSelected(Vec3 position);
    void PenaltyReceived(PenaltyReason reason);
    void PlayManSounds(PenaltyReason reason);
    void MissionManager_onStartCountTime();

    /// A waiting client on a free pavement point of that tile, or round it, with his marker; of a status drawn as a
    /// taxi's clients are when none is given.
    GenericMan* PlaceClient(WaypointTile& tile, std::optional<SocialStatus> status);
    std::vector<Ref<WaypointTile>> TilesOfRing(int ring) const;
    Vec3 CameraPosition() const;
    void HandUberMissionsToHud();
    void SendMissionEnded(bool success, bool canceled, int xp);
    bool RideUnderWay() const;
    void ChangeDestination();

    Ref<CameraManager> cameraManager;
    Ref<RoadsManager> roadsManager;
    Ref<TrafficPeopleManager> trafficPeopleManager;
    Ref<Car> playerCar;
    Ref<InGameInterface> inGameInterface;
    Ref<PathManager> pathManager;
    Ref<ActiveZoneManager> activeZones;
    Ref<PenaltyManager> penaltyManager;
    Ref<PrizeManager> prizeManager;
    Ref<DistanceManager> distanceManager;
    Ref<RideTimeManager> timeManager;
    Ref<XPManager> xpManager;
    Ref<HappinessManager> happinessManager;
    ClientManager clientManager;

    GameMissions activeMission = GameMissions::SearchTaxiMission;
    GameCities city = GameCities::Miami;
    int nr = 0;
    bool uberMissionActive = false;
    Ref<GenericMan> genericMan;
    bool speedWarningManVoice = false;
    bool startCounterGoToCab = false;
    float elapsedTimeToGoToCab = 0;
    Ref<WaypointPeople> missionDestination;
    std::unique_ptr<FirebaseMissionStart> firebaseMissionStartData;
    bool urgentMissionFailed = false;
    std::vector<Ref<WaypointTile>> possibleDestinations;
    /// Every tile that an urgent client may want to reach.
    std::vector<Ref<WaypointTile>> urgentTiles;
};

} // namespace fc
