/*
 * Runs a ride from the search for clients to its result. Events and the per-frame
 * UpdateMissionManager turn what happens into a ReasonToChange; TileChanged first moves
 * activeMission by that reason and then runs the step of the state it ends in, so one call can
 * both change state and act. The usual path is search, ManIsGattingInCar, DriveToDestination,
 * Driving, ManIsGetttingOutOfCar, MissionComplete and back to search. startCounterGoToCab marks a
 * client on his way to the car and guards the steps around boarding. Initialize has to run before
 * the rest, since it supplies the managers that the steps dereference without a check.
 */
#include "game/career/MissionManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/scoring/DistanceManager.h"
#include "game/career/scoring/HappinessManager.h"
#include "game/career/scoring/PenaltyManager.h"
#include "game/career/scoring/PrizeManager.h"
#include "game/career/scoring/RideTimeManager.h"
#include "game/career/scoring/RouteLength.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarPrices.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/PossibleDestinations.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/routes/PathManager.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/PlayModels.h"
#include "game/people/CabMan.h"
#include "game/people/CheckForDeath.h"
#include "game/people/PeopleMethods.h"
#include "game/people/SoundMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"

#include <cmath>

namespace fc {
namespace {

/// The first ride-hailing call comes this long after the clients are listed.
constexpr float kFirstCallClock = 40;
/// Taxi and Limousine clients appear within this many rings of tiles of the car.
constexpr int kNearRings = 3;
// Rings of tiles around the car, one client tried in each, so the offers lie at different
// distances.
constexpr int kUberRings[] = {5, 10, 15, 20, 25};
constexpr int kLeastVips = 1, kMostVips = 2;
/// Out of 100 tile changes, a Limousine level places a VIP on this many and one more.
constexpr int kLimoSkipAbove = 70;
// The upper end is left out of the draw, so destinations come from rings 5 to 24.
constexpr int kDestinationRingFrom = 5, kDestinationRingTo = 25;
/// Two in ten searches take a place from the city's list at once.
constexpr int kListChanceInTen = 2;
/// The search gives up on finding one far enough after so many tries, and takes the farthest it found.
constexpr int kDestinationTries = 40;
/// The fourth step of an undecided client's ride changes his mind.
constexpr int kUndecidedStep = 4;
constexpr float kAngryScore = 30;
constexpr Vec3 kFarAway{1000, 1000, 1000};

// Shared by Instance, Initialize and OnDestroy; null until a manager has been initialized and
// after it is destroyed.
Ref<MissionManager>& Current() {
    return Global<Ref<MissionManager>>();
}

GameStatusTracker* Status() {
    return GameManager::Instance() ? &GameManager::Instance()->GameStatus() : nullptr;
}

void PlayEffect(SoundNames sound) {
    if (GameManager* game = GameManager::Instance())
        game->SoundLoader().AddFxSound(sound, false, 1);
}

/// The road tile that a pavement point belongs to.
WaypointTile* TileOf(const Waypoint& waypoint) {
    // Starts at the waypoint's own object and climbs the parents; the nearest tile wins, and a
    // point under no tile gives null.
    for (GameObject* object = &waypoint.Owner(); object; object = object->Parent())
        if (auto* tile = object->GetComponent<WaypointTile>())
            return tile;
    return nullptr;
}

Waypoint* CentreOf(const Waypoint& waypoint) {
    WaypointTile* tile = TileOf(waypoint);
    return tile ? tile->centerWaypoint.Get() : nullptr;
}

bool LevelIsRaining() {
    return LevelManager::Instance() && LevelManager::Instance()->isRaining;
}

CabMan* AsClient(GenericMan* man) {
    return dynamic_cast<CabMan*>(man);
}

} // namespace

MissionManager::EventSet& MissionManager::Events() {
    return Global<EventSet>();
}

MissionManager* MissionManager::Instance() {
    return Current();
}

MissionManager::MissionManager() = default;
MissionManager::~MissionManager() = default;

// The cast rests on the first three GameMissions having the numbers of GameMode; reordering either
// enum would send a mode to another search.
GameMissions MissionManager::SearchMission() {
    const GameMode mode = Status() ? Status()->GameMode() : GameMode::Taxi;
    return static_cast<GameMissions>(ToInt(mode));
}

void MissionManager::Initialize(CameraManager& cameras, RoadsManager& roads, TrafficPeopleManager& people, Car& car,
                                InGameInterface* hud, PathManager& paths, GameCities inCity) {
    cameraManager = cameras;
    roadsManager = roads;
    trafficPeopleManager = people;
    playerCar = car;
    inGameInterface = hud;
    pathManager = paths;
    city = inCity;

    GameObject& self = Owner();
    activeZones = self.AddComponent<ActiveZoneManager>().Initielize(city);
    penaltyManager = self.AddComponent<PenaltyManager>();
    prizeManager = self.AddComponent<PrizeManager>().Initialize(car.GetCarCategory());
    distanceManager = self.AddComponent<DistanceManager>().Initialize(car.GetCarTransform());
    timeManager = self.AddComponent<RideTimeManager>();
    xpManager = self.AddComponent<XPManager>();
    happinessManager = self.AddComponent<HappinessManager>();
    clientManager = {};

    // Subscribed after the managers exist, since the handlers use them at once. TileChanged is the
    // handler of OnMissionChanged, so a step that triggers that event re-enters the state machine
    // from inside itself.
    OnPenalty().Add(this, &MissionManager::PenaltyReceived);
    OnStartCountTime().Add(this, &MissionManager::MissionManager_onStartCountTime);
    OnMissionChanged().Add(this, &MissionManager::TileChanged);
    OnMissionSelected().Add(this, &MissionManager::UberMissionSelected);
    OnManKilled().Add(this, &MissionManager::ClientKilled);

    // Gathered once here; FindADestination draws from these tiles when the client is VeryHurried.
    for (WaypointTile* tile : GameObject::FindComponents<WaypointTile>())
        if (tile->urgentLocation)
            urgentTiles.emplace_back(*tile);

    activeMission = SearchMission();
    Current() = this;
    timeToCall = kFirstCallClock;
}

void MissionManager::OnDestroy() {
    // A newer manager may have taken the place already; this one then leaves it alone.
    if (Current() == this)
        Current() = nullptr;
}

// The state machine

void MissionManager::TileChanged(ReasonToChange reason) {
    Log::Info("ReasonToChange TO CHANGE   {}", EnumName(reason));
    const GameMissions search = SearchMission();
    switch (reason) {
        // MissionComplete is the one state a tile change leaves. In the others the state stays and
        // its step below runs again, which is how a Taxi search keeps placing clients as the car
        // moves.
        case ReasonToChange::TileChanged:
            if (activeMission == GameMissions::MissionComplete)
                activeMission = search;
            break;
        // Parking means boarding while searching and getting out while driving; in any other state
        // it just repeats the current step.
        case ReasonToChange::CarParked:
            if (activeMission == search)
                activeMission = GameMissions::ManIsGattingInCar;
            else if (activeMission == GameMissions::Driving)
                activeMission = GameMissions::ManIsGetttingOutOfCar;
            break;
        case ReasonToChange::ResumeDriving:
            if (activeMission == GameMissions::ManIsGetttingOutOfCar)
                activeMission = GameMissions::MissionComplete;
            else if (activeMission == GameMissions::ManIsGattingInCar)
                activeMission = GameMissions::DriveToDestination;
            break;
        case ReasonToChange::MissionCanceled: {
            // Read before CancelMission, which clears startCounterGoToCab: a ride cancelled while
            // the client is still boarding would otherwise not count as under way.
            const bool underWay = RideUnderWay();
            CancelMission();
            if (underWay)
                SendMissionEnded(false, true, 0);
            activeMission = search;
            startCounterGoToCab = false;
            break;
        }
        case ReasonToChange::MissionAbort:
            // Passing true gets past the early return there even when uberMissionActive is false.
            // ClientKilled leaves genericMan set, so the client can still be released below.
            ClientKilled(true);
            if (CabMan* client = AsClient(genericMan)) {
                client->StopWaitingForCab();
                client->ActivateUmbrella(LevelIsRaining());
                // He is no longer on his way to the car, whatever becomes of him.
                if (auto* watch = client->Owner().GetComponent<CheckForDeath>())
                    Destroy(watch);
            }
            genericMan = nullptr;
            startCounterGoToCab = false;
            break;
        case ReasonToChange::TimeUp:
            // Running out of time ends the ride where the car is, through the same step as parking
            // at the destination.
            if (activeMission == GameMissions::Driving) {
                activeMission = GameMissions::ManIsGetttingOutOfCar;
                urgentMissionFailed = true;
                happinessManager->SetHappinessLevel(static_cast<int>(kAngryScore));
            }
            break;
    }
    Log::Info("ACTIVE MISSION   {}", EnumName(activeMission));

    // Runs the step of the state reached above, so parking during a search leads to LetClientIn
    // within the same call.
    switch (activeMission) {
        case GameMissions::SearchTaxiMission: SearchTaxi(); break;
        case GameMissions::SearchUberMission: SearchUber(); break;
        case GameMissions::SearchLimoMission: SearchLimo(); break;
        case GameMissions::DriveToDestination: StartRide(); break;
        case GameMissions::UrgentDriveToDestination: break;
        case GameMissions::Driving: WhileDriving(); break;
        case GameMissions::ManIsGattingInCar: LetClientIn(); break;
        case GameMissions::ManIsGetttingOutOfCar: LetClientOut(); break;
        case GameMissions::MissionComplete: CompleteMission(); break;
    }
}

// The searches

std::vector<Ref<WaypointTile>> MissionManager::TilesOfRing(int ring) const {
    WaypointTile* current = roadsManager ? roadsManager->currentTile.Get() : nullptr;
    if (!current)
        return {};
    return RoadsManager::GetComponents<WaypointTile>(ring, current, true);
}

Vec3 MissionManager::CameraPosition() const {
    return cameraManager ? cameraManager->GetActiveCameraTransform().Position() : playerCar->GetCarPosition();
}

GenericMan* MissionManager::PlaceClient(WaypointTile& tile, std::optional<SocialStatus> status) {
    WaypointPeople* waypoint = PeopleMethods::GetFreeWaypoint(&tile, CameraPosition());
    if (!waypoint)
        return nullptr;
    // A taxi's client is a VIP or not by the dice, once there is a place for him.
    GenericMan* man = trafficPeopleManager->AddHuman(*waypoint, playerCar->GetCarTransform(),
                                                     status ? *status : ClientManager::GenerateSocialStatus());
    if (!man)
        return nullptr;
    // Last, so that a marker isn't left behind when there was no free waypoint or no person to
    // place.
    activeZones->AddParkingPoint(waypoint->Position(), *man);
    return man;
}

void MissionManager::SearchTaxi() {
    const std::vector<Ref<WaypointTile>> tiles = TilesOfRing(Random().Range(0, kNearRings));
    if (tiles.empty())
        return;
    PlaceClient(*Random().Pick(tiles), std::nullopt);
}

void MissionManager::SearchUber() {
    // Offers stay as they are until this flag is cleared by a finished, cancelled or lost ride or
    // by ResetPath; without the check each tile change could list up to five more.
    if (uberMissionActive)
        return;
    const int vipCount = Random().Range(kLeastVips, kMostVips + 1);
    int placed = 0;
    for (int index = 0; index < static_cast<int>(std::size(kUberRings)); ++index) {
        const std::vector<Ref<WaypointTile>> tiles = TilesOfRing(kUberRings[index]);
        if (tiles.empty()) {
            Log::Info("NU AM DESTINATII pt {}", index);
            continue;
        }
        // The VIPs go to the first rings that work out. With vipCount 2 and ring 5 failing, rings
        // 10 and 15 get them if they succeed, and 20 and 25 get Regular clients.
        const SocialStatus status = placed < vipCount ? SocialStatus::VIP : SocialStatus::Regular;
        WaypointTile& tile = *Random().Pick(tiles);
        WaypointPeople* waypoint = PeopleMethods::GetFreeWaypoint(&tile, CameraPosition());
        GenericMan* man =
            waypoint ? trafficPeopleManager->AddHuman(*waypoint, playerCar->GetCarTransform(), status) : nullptr;
        if (!man) {
            Log::Info("NO uber destination found");
            continue;
        }
        if (placed < vipCount)
            ++placed;
        activeZones->AddParkingPoint(waypoint->Position(), *man);
        pathManager->SetPossibleMissions(waypoint->Position(), CentreOf(*waypoint), status);
        // Set by the first success, so if all rings fail the next tile change tries again.
        uberMissionActive = true;
    }
    if (uberMissionActive)
        HandUberMissionsToHud();
}

void MissionManager::SearchLimo() {
    const std::vector<Ref<WaypointTile>> tiles = TilesOfRing(Random().Range(0, kNearRings));
    // Draws of 71 to 99 place nobody, which is 29 in 100.
    if (tiles.empty() || Random().Range(0, 100) > kLimoSkipAbove)
        return;
    PlaceClient(*Random().Pick(tiles), SocialStatus::VIP);
}

// A ride

void MissionManager::LetClientIn() {
    // A tile change or the car standing on in the marker repeats this step: the client who boards stays the one.
    if (startCounterGoToCab)
        return;
    // Where markers overlap, the client whose marker the car stands in and who will ride in this car comes first: a
    // VIP nearer by does not turn away the client the car stopped for.
    const bool vipCar = playerCar->IsVipCar();
    GenericMan* man =
        trafficPeopleManager->GetAManInCab(playerCar->GetCarPosition(), [this, vipCar](const GenericMan& waiting) {
            const ClientProfile* card = waiting.Owner().GetComponent<ClientProfile>();
            const bool rides = vipCar || !card || card->card.socialStatus != SocialStatus::VIP;
            return rides && activeZones->WaitsWhereTheCarIs(waiting);
        });
    if (!man) {
        // Nobody within reach after all: go on looking, or the ride would wait for a client who never comes.
        activeMission = SearchMission();
        return;
    }
    genericMan = man;
    const ClientProfile* profile = man->Owner().GetComponent<ClientProfile>();
    const SocialStatus status = profile ? profile->card.socialStatus : SocialStatus::Regular;
    if (status == SocialStatus::VIP && !playerCar->IsVipCar()) {
        // genericMan is already set, because the abort has to release this very client; the state
        // is then back at searching.
        TriggerMissionChangedEvent(ReasonToChange::MissionAbort);
        if (inGameInterface)
            inGameInterface->OpenPopup(PopupNames::RejectCarPopup);
        return;
    }
    // Before FindADestination, which reads the personality to choose between urgent tiles and
    // rings.
    clientManager.SetClient(profile);
    missionDestination = FindADestination();
    if (!missionDestination) {
        Log::Warning("No destination for the client");
        TriggerMissionChangedEvent(ReasonToChange::MissionAbort);
        return;
    }
    // From here the client is on his way: UpdateMissionManager counts the time, repeats of this
    // step return early, and StartRide will accept the ride.
    startCounterGoToCab = true;
    elapsedTimeToGoToCab = 0;
    playerCar->FreezeCar(true);
    penaltyManager->ResetPenaltyScore();
    happinessManager->ResetHappinessLevel();
    Log::Info("SETEZ CLIENT");
    speedWarningManVoice = false;
    // The pickup markers go first, leaving the destination as the one place where the car can
    // park.
    activeZones->ClearParkings();
    activeZones->AddDestinationPoint(missionDestination->Position(), ParkingSpots::DestinationPoint);
}

void MissionManager::StartRide() {
    // Entered without a boarding under way, the step does nothing; missionDestination may then be
    // unset.
    if (!startCounterGoToCab)
        return;
    timeToCall = 0;
    PlayEffect(SoundNames::CloseCarDor);
    WaypointPeople& destination = *missionDestination;
    if (genericMan)
        trafficPeopleManager->ChangeManDestination(*genericMan, destination);
    // The target comes first: the route it yields feeds the fare, the ride time and the XP below.
    pathManager->SetTarget(PathTargets::Destination, CentreOf(destination), destination.Position());
    HandUberMissionsToHud();
    const std::vector<Vec2>& path = pathManager->GetPath();
    const float length = RouteLength(path);
    prizeManager->SetMission(path);
    distanceManager->StartCounting();
    // Started to set the time from the route's length, then stopped at once so that reading the
    // client's card costs no time. OnStartCountTime or the check below sets it running again.
    timeManager->StartTimer(length, clientManager.GetPersonality() == Personality::VeryHurried);
    timeManager->StopTimer();
    xpManager->CalculateXP(length);
    urgentMissionFailed = false;
    if (inGameInterface)
        inGameInterface->EnableMissionUI(true);
    startCounterGoToCab = false;
    playerCar->MarkAsBusy(true);
    activeMission = GameMissions::Driving;
    if (inGameInterface)
        inGameInterface->OpenPopup(PopupNames::ClientProfilePopup);
    // Without a card to close, the clock must not wait for one.
    if (!inGameInterface || !inGameInterface->IsCovered())
        timeManager->ResumeTimer();
    nr = 0;

    const std::string position = FirebaseMissionStart::Position(playerCar->GetCarPosition());
    const GameMode mode = Status() ? Status()->GameMode() : GameMode::Taxi;
    firebaseMissionStartData = std::make_unique<FirebaseMissionStart>(
        Owner().Name(), position, EnumName(CarDealer::SelectedCar()), EnumName(mode));
    FirebaseManager::SendMissionStartedEvent(*firebaseMissionStartData);
}

void MissionManager::WhileDriving() {
    if (!clientManager.IsUndecided())
        return;
    // Steps 1 to 3 pass, step 4 changes the destination, and the extra increment takes nr to 5;
    // the next step makes it 6, so the change happens once a ride.
    if (++nr != kUndecidedStep)
        return;
    ChangeDestination();
    ++nr;
}

void MissionManager::ChangeDestination() {
    WaypointPeople* destination = FindADestination();
    if (!destination)
        return;
    InGameInterface::TriggerShowMessageEvent(TextLoaderManager::GetText(TextIds::DestinationChanged),
                                             MessageInfoType::DestinationChanged);
    missionDestination = destination;
    activeZones->ClearParkings();
    activeZones->AddDestinationPoint(destination->Position(), ParkingSpots::DestinationPoint);
    if (genericMan)
        trafficPeopleManager->ChangeManDestination(*genericMan, *destination);
    pathManager->SetTarget(PathTargets::Destination, CentreOf(*destination), destination->Position());
    HandUberMissionsToHud();
    // Updated rather than set anew, because the ride is already running. Both calls need the route
    // to the new target, hence their place after SetTarget.
    prizeManager->UpdateMission(pathManager->GetPath());
    xpManager->UpdateXP(RouteLength(pathManager->GetPath()));
}

// Reached by parking at the destination or by running out of time. The state then waits for
// ResumeDriving, which turns it into MissionComplete.
void MissionManager::LetClientOut() {
    PlayEffect(SoundNames::OpenCarDor);
    playerCar->FreezeCar(true);
    pathManager->SetTarget(PathTargets::None);
    trafficPeopleManager->GetOutOfCab();
    activeZones->ClearParkings();
}

void MissionManager::CompleteMission() {
    Log::Info("Mission complete");
    timeToCall = 0;
    // Clears the meter's display alone; currentPrize keeps the fare for GetMoney.
    playerCar->UpdateTaxiMeter(0);
    LevelComplete();
    // The car stands still for the result; without a result to read it would stand for ever.
    if (!inGameInterface || !inGameInterface->IsCovered())
        playerCar->FreezeCar(false);
    // Has to be cleared before the event below, which starts the next search: SearchUber would
    // return at once if it were still set.
    uberMissionActive = false;
    playerCar->MarkAsBusy(false);
    distanceManager->StopCounting();
    timeManager->StopTimer();
    // The ride is over; the next clients come at once.
    genericMan = nullptr;
    TriggerMissionChangedEvent(ReasonToChange::TileChanged);
    CarDealer::SaveCarConsumables(playerCar->GetCarName(), playerCar->GetCurrentFuelPercentage(),
                                  playerCar->GetDamage(), playerCar->GetCurrentCleannessPercentage());
    if (inGameInterface)
        inGameInterface->EnableMissionUI(false);
    SendMissionEnded(true, false, xpManager->GetXP());
}

// Moving the start out empties the member, so a second call for the same ride sends nothing.
void MissionManager::SendMissionEnded(bool success, bool canceled, int xp) {
    // Each start has one end.
    if (const std::unique_ptr<FirebaseMissionStart> start = std::move(firebaseMissionStartData))
        FirebaseManager::SendMissionEndedEvent(start.get(), FirebaseMissionEnd(success, canceled, xp));
}

// The flag covers boarding, when the state is still ManIsGattingInCar. Searching and
// MissionComplete don't count, as their clients belong to no ride yet or no longer.
bool MissionManager::RideUnderWay() const {
    return startCounterGoToCab || activeMission == GameMissions::DriveToDestination ||
           activeMission == GameMissions::Driving || activeMission == GameMissions::ManIsGetttingOutOfCar;
}

// Leaves activeMission alone; TileChanged sets it back to the search afterwards.
void MissionManager::CancelMission() {
    const bool underWay = RideUnderWay();
    uberMissionActive = false;
    activeZones->ClearParkings();
    playerCar->FreezeCar(false);
    pathManager->SetTarget(PathTargets::None);
    HandUberMissionsToHud();
    // Only the client of this ride leaves; one who has been dropped off already walks on where he is.
    if (GenericMan* man = underWay ? genericMan.Get() : nullptr) {
        // Takes him out of the car and away to kFarAway, instead of letting him step out at the
        // kerb.
        man->CharacterState = ManState::GetOutOfCar;
        man->Owner().SetPosition(kFarAway);
    }
    genericMan = nullptr;
    startCounterGoToCab = false;
    distanceManager->StopCounting();
    timeManager->StopTimer();
    playerCar->MarkAsBusy(false);
    playerCar->UpdateTaxiMeter(0);
    if (inGameInterface)
        inGameInterface->EnableMissionUI(false);
}

void MissionManager::ClientKilled(bool wasGoingToCab) {
    startCounterGoToCab = false;
    // A waiting Taxi or Limousine client who is lost ends here: PickupPoint puts his marker away
    // itself, and the others may still be picked up. While uberMissionActive is set, one loss
    // clears all offers.
    if (!wasGoingToCab && !uberMissionActive)
        return;
    uberMissionActive = false;
    activeZones->ClearParkings();
    playerCar->FreezeCar(false);
    activeMission = SearchMission();
    Log::Info("A MURIT CLIENTUL");
    pathManager->SetTarget(PathTargets::None);
    HandUberMissionsToHud();
}

void MissionManager::UberMissionSelected(Vec3 position) {
    activeZones->ClearInactiveParkings(position);
    HandUberMissionsToHud();
}

void MissionManager::PenaltyReceived(PenaltyReason reason) {
    // Order matters: the new penaltyScore feeds the happiness level, and that level goes to the
    // HUD.
    penaltyManager->PenaltyManager_onPenalty(reason, clientManager.GetPersonality());
    PlayManSounds(reason);
    happinessManager->SetHappinessLevel(penaltyManager->penaltyScore);
    if (inGameInterface)
        inGameInterface->SetHappinessLevel(happinessManager->happinessLevel);
}

void MissionManager::PlayManSounds(PenaltyReason reason) {
    if (activeMission != GameMissions::Driving)
        return;
    const bool people = reason == PenaltyReason::HitMan || reason == PenaltyReason::KillMan;
    const bool vehicle = reason == PenaltyReason::HitCar || reason == PenaltyReason::HitMotorcycle;
    // Other reasons are silent, and the draw of 0 or 1 lets the client complain about half of the
    // collisions.
    if ((!people && !vehicle) || Random().Range(0, 2) != 0)
        return;
    if (genericMan && genericMan->soundMan)
        genericMan->soundMan->StartPlayingSound(people ? SoundType::HittingPeople : SoundType::HittingAnotherCarInCar,
                                                false);
}

void MissionManager::MissionManager_onStartCountTime() {
    timeManager->ResumeTimer();
}

void MissionManager::HandUberMissionsToHud() {
    if (inGameInterface)
        inGameInterface->UpdateUberMissions(pathManager->GetUberMissions());
}

// Level calls

void MissionManager::UpdateOnTileChanged() {
    WaypointTile* tile = roadsManager->currentTile;
    // Order matters: the route is brought up to the new tile, the prize follows the route, the HUD
    // shows both, and the state machine runs last because its steps may replace the target.
    pathManager->UpdatePath(tile ? tile->centerWaypoint.Get() : nullptr);
    prizeManager->UpdateDistance(pathManager->GetPath());
    if (inGameInterface)
        inGameInterface->OnTileChangeUpdate(pathManager->GetPath(), static_cast<float>(prizeManager->currentPrize));
    TileChanged(ReasonToChange::TileChanged);
}

void MissionManager::UpdatePathSpecialBuildings(Waypoint* waypoint) {
    // Refreshes the route and the HUD alone; the prize isn't reworked and no ride step runs.
    pathManager->UpdatePath(waypoint);
    if (inGameInterface) {
        inGameInterface->OnTileChangeUpdate(pathManager->GetPath(), static_cast<float>(prizeManager->currentPrize));
        inGameInterface->UpdateUberMissions(pathManager->GetUberMissions());
    }
}

void MissionManager::UpdateMissionManager() {
    const float dt = Time::DeltaTime();
    if (startCounterGoToCab) {
        elapsedTimeToGoToCab += dt;
        // Repeated each frame once the time is up, until the flag is cleared by the start, the
        // loss or the cancelling of the ride.
        if (elapsedTimeToGoToCab >= kTimeToGoToCab)
            if (CabMan* client = AsClient(genericMan))
                client->GetInCab();
    }

    if (activeMission == GameMissions::SearchUberMission && !pathManager->GetUberMissions().empty()) {
        timeToCall += dt;
        if (timeToCall > showCallPopupTime) {
            // Starts over even if no call is shown, so a car that can't take the listed VIPs waits
            // a full interval before the next look.
            timeToCall = 0;
            const auto& listed = pathManager->GetUberMissions();
            const bool anyRegular = std::ranges::any_of(
                listed, [](const Client& client) { return client.socialStatus == SocialStatus::Regular; });
            if (inGameInterface && (playerCar->IsVipCar() || anyRegular))
                inGameInterface->ShowClientCall();
        }
    }

    // One warning and one HighSpeed penalty a ride; LetClientIn clears the flag for the next
    // client.
    if (!speedWarningManVoice && activeMission == GameMissions::Driving && playerCar->GetVelocity() > kSpeedLimitKmh) {
        speedWarningManVoice = true;
        if (genericMan && genericMan->soundMan)
            genericMan->soundMan->StartPlayingSound(SoundType::TooFastInCar, false);
        TriggerPenaltyEvent(PenaltyReason::HighSpeed);
    }

    // Triggered in each frame that the car stands in a marker, so the steps have to bear repeats;
    // LetClientIn does so through startCounterGoToCab.
    if (activeZones->IsInTrigger() && playerCar->IsCarStopped())
        TriggerMissionChangedEvent(ReasonToChange::CarParked);

    distanceManager->UpdateDistance();
    timeManager->UpdateRideTime(dt);

    // Checked after the clock has moved on. TimeUp leaves the Driving state, so the failure is
    // reported once.
    if (activeMission == GameMissions::Driving && clientManager.GetClientProfile() &&
        clientManager.GetPersonality() == Personality::VeryHurried && timeManager->currentTime <= 0) {
        TileChanged(ReasonToChange::TimeUp);
        Log::Info("URGENT MISSION FAILED");
    }

    if (inGameInterface) {
        inGameInterface->UpdateTimeTextColor(timeManager->currentTime);
        inGameInterface->UpdateTime(timeManager->GetFormattedTime());
    }
    // Asked again because TimeUp may have ended the driving in this same frame.
    if (activeMission == GameMissions::Driving)
        playerCar->UpdateTaxiMeter(prizeManager->currentPrize);
}

// Tries random places and returns the first that is at least kLeastDestinationMetres from the car;
// failing that, the farthest of those tried. Null means that no attempt turned up a place, and
// callers have to handle it.
WaypointPeople* MissionManager::FindADestination() {
    const Vec3 car = playerCar->GetCarPosition();
    const bool urgent = clientManager.GetPersonality() == Personality::VeryHurried;
    const PossibleDestinations* fallback = Owner().GetComponent<PossibleDestinations>();
    WaypointPeople* farthest = nullptr;
    float farthestMetres = -1;
    // A city whose every place lies near the car would keep the search going for ever: it takes the best it found.
    for (int attempt = 0; attempt < kDestinationTries; ++attempt) {
        WaypointPeople* candidate = nullptr;
        if (Random().Range(0, 10) >= kListChanceInTen) {
            // Urgent tiles are taken whatever their ring; the distance test below still applies to
            // them.
            possibleDestinations =
                urgent ? urgentTiles : TilesOfRing(Random().Range(kDestinationRingFrom, kDestinationRingTo));
            if (!possibleDestinations.empty())
                candidate = PeopleMethods::GetFreeWaypoint(Random().Pick(possibleDestinations), CameraPosition());
        }
        // Also reached when the tile draw came to nothing, so the city's list can serve more than
        // its two in ten.
        if (!candidate && fallback)
            candidate = fallback->GetWaypoint();
        if (!candidate)
            continue;
        const float metres = Distance(candidate->Position(), car);
        if (metres >= kLeastDestinationMetres)
            return candidate;
        if (metres > farthestMetres) {
            farthestMetres = metres;
            farthest = candidate;
        }
    }
    return farthest;
}

void MissionManager::SetDestinationFromCall() {
    const std::vector<Client>& listed = pathManager->GetUberMissions();
    // The first in list order that this car may carry: a VIP car takes the head of the list,
    // another car skips to the first Regular client.
    const auto chosen = std::ranges::find_if(listed, [vipCar = playerCar->IsVipCar()](const Client& client) {
        return vipCar || client.socialStatus == SocialStatus::Regular;
    });
    if (chosen == listed.end())
        return;
    // A copy: setting the target may rebuild the list that `chosen` points into.
    const Client client = *chosen; // NOLINT(performance-unnecessary-copy-initialization)
    pathManager->SetTarget(PathTargets::Client, client.waypoint, client.position3D, client.socialStatus);
    TriggerMissionSelectedEvent(client.position3D);
}

void MissionManager::ResetPath() {
    const PathTargets target = pathManager->GetCurrentPathTarget();
    // A chosen client or a running ride keeps its route. Otherwise the offers are dropped and the
    // search state returns, so the next tile change looks for new clients.
    if (target == PathTargets::Client || target == PathTargets::Destination)
        return;
    uberMissionActive = false;
    pathManager->SetTarget(PathTargets::None);
    activeMission = SearchMission();
}

// The result of the last ride

int MissionManager::GetMoney() const {
    // The fare is doubled for a VIP: 30 becomes 60. The status comes from the copied card, so it
    // holds after the client's own card is gone.
    const int fare = prizeManager->currentPrize;
    return clientManager.GetSocialStatus() == SocialStatus::VIP ? fare * 2 : fare;
}

int MissionManager::GetCoins() const {
    const bool vip = clientManager.GetSocialStatus() == SocialStatus::VIP;
    // A Regular client with a stars value of 2 and a multiplier of 1.5 gives 1.5 * 2 * 3 = 9; the
    // cast drops any fraction.
    const int stars = timeManager->GetStars();
    return static_cast<int>(CarPrices::GetCarMultiplier(playerCar->GetCarCategory()) *
                            static_cast<float>((vip ? 4 : 2) * (5 - stars)));
}

int MissionManager::GetMaxCoins() const {
    const bool vip = clientManager.GetSocialStatus() == SocialStatus::VIP;
    // What GetCoins yields at 0 stars: 4 * 5 = 20 for a VIP and 2 * 5 = 10 otherwise, before the
    // multiplier.
    return static_cast<int>(CarPrices::GetCarMultiplier(playerCar->GetCarCategory()) * (vip ? 20.0f : 10.0f));
}

int MissionManager::GetDistance() const {
    return distanceManager->GetDistance();
}

int MissionManager::GetXP() const {
    return xpManager->GetXP();
}

int MissionManager::GetHappinesslevel() const {
    return happinessManager->happinessLevel;
}

float MissionManager::TimeLeft() const {
    return timeManager->currentTime;
}

int MissionManager::CurrentFare() const {
    return prizeManager->currentPrize;
}

void MissionManager::LevelComplete() {
    if (inGameInterface)
        inGameInterface->LevelComplete();
}

} // namespace fc
