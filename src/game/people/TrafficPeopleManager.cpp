/*
 * Fills the streets with people from object pools, steers them from waypoint to waypoint until
 * they are removed, and runs the pickup and drop-off of ride clients on the same list. SpawnPeople
 * makes at most one attempt a frame, UpdatePeople moves everyone and polls the two ride flags, and
 * UpdateTrafficPeople clears those far from the car. CreateHuman counts each newcomer in his entry
 * of trafficBalanceList, and the two places that take people away, UpdateTrafficPeople and
 * PrepareRagdoll, lower that count. Initialize has to run first, and nobody spawns on the street
 * until UpdateTiles has supplied tiles.
 */
#include "game/people/TrafficPeopleManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/career/ClientProfile.h"
#include "game/career/MissionManager.h"
#include "game/city/pooling/PoolingManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/people/CabMan.h"
#include "game/people/CheckForDeath.h"
#include "game/people/GenericMan.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/people/PeopleMethods.h"
#include "game/people/SoundMan.h"

#include <cmath>

namespace fc {
namespace {

constexpr const char* kWalkFolder = "People/PeopleWalk";
constexpr const char* kWithVehicleFolder = "People/PeopleWithVehicle";
constexpr const char* kVipFolder = "People/PeopleVIP";
constexpr const char* kRagdollFolder = "PeopleRagdoll";
constexpr float kSpawnLift = 1, kGroundProbeHeight = 5, kGroundProbeLength = 10;
constexpr float kEyeHeight = 1;
/// A knocked-down person flies off with this share of the car's speed, at least.
constexpr float kThrownShare = 0.6f;

struct VoiceRow {
    SoundType type;
    /// Empty where the voice has no such lines.
    const char* female;
    const char* male;
};

// One row for each kind of line. An empty male folder means that the male voice gets no list of
// that kind, so SoundMan finds none and stays quiet.
constexpr VoiceRow kVoices[] = {
    {SoundType::BumpedOnStreet, "Sounds/People/OnStreet/FemaleBumped", "Sounds/People/OnStreet/MaleBumped"},
    {SoundType::CarDirtyInCar, "Sounds/People/InCar/FemaleCarDirty", ""},
    {SoundType::GettingInCar, "Sounds/People/InCar/FemaleGettingInCar", "Sounds/People/InCar/MaleGettingInCar"},
    {SoundType::HitOnStreet, "Sounds/People/OnStreet/FemaleHit", "Sounds/People/OnStreet/MaleHit"},
    {SoundType::HittingAnotherCarInCar, "Sounds/People/InCar/FemaleHittingAnotherCar",
     "Sounds/People/InCar/MaleHittingAnotherCar"},
    {SoundType::RandomOnStreet, "Sounds/People/OnStreet/FemaleRandom", "Sounds/People/OnStreet/MaleRandom"},
    {SoundType::RandomOnMissionInCar, "Sounds/People/InCar/FemaleRandomOnMission",
     "Sounds/People/InCar/MaleRandomOnMission"},
    {SoundType::TooFastInCar, "Sounds/People/InCar/FemaleTooFast", "Sounds/People/InCar/MaleTooFast"},
    {SoundType::HittingPeople, "Sounds/People/InCar/FemaleHittingPeople", "Sounds/People/InCar/MaleHittingPeople"},
    {SoundType::CallACab, "Sounds/People/OnStreet/FemaleCallACab", "Sounds/People/OnStreet/MaleCallACab"},
};

// Collects bare clip names, because the folder is kept apart in location and both are handed to
// the sound loader. A path ending in "OnStreet/MaleHit/x" gives "x"; a path without a slash is
// kept whole, since npos + 1 wraps to 0.
SoundList ListFolder(SoundType type, const std::string& folder) {
    SoundList list{type, folder, {}, {}};
    for (const std::string& path : Resources::List<AudioClip>(folder))
        list.soundsName.push_back(path.substr(path.rfind('/') + 1));
    return list;
}

} // namespace

TrafficPeopleManager& TrafficPeopleManager::Initialize(GameObject* camTransform, bool night, bool raining,
                                                       int peopleWalkPercent, int peopleWithVehiclePercent,
                                                       GameCities levelCity) {
    // The order matters below: city must be set before the pools are made, since each pool is
    // initialized with it, and the spawning routine starts last, when the voices, the weather and
    // the balance it draws on are ready.
    blockLayer = MaskOf(GameLayers::buildingCollidersLayer);
    peopleInfoList.clear();
    UpdateSoundsLists();
    cameraTransform = camTransform;
    isNight = night;
    isRaining = raining;
    city = levelCity;
    InitializeTrafficBalance(peopleWalkPercent, peopleWithVehiclePercent);
    poolingManagerRagdoll = Owner().AddComponent<PoolingManager>().Initialize(kRagdollFolder, 0, city, false);
    StartRoutine(SpawnPeople());
    return *this;
}

void TrafficPeopleManager::UpdateSoundsLists() {
    femaleSoundsList.clear();
    maleSoundsList.clear();
    for (const VoiceRow& row : kVoices)
        femaleSoundsList.push_back(ListFolder(row.type, row.female));
    for (const VoiceRow& row : kVoices)
        if (*row.male)
            maleSoundsList.push_back(ListFolder(row.type, row.male));
}

// Rounds up, so a small share still gives somebody: with a maximum of 10, 25 percent is 2.5 and
// becomes 3, 1 percent becomes 1, and 0 stays 0.
int TrafficPeopleManager::CountFor(int percent) {
    return static_cast<int>(std::ceil(static_cast<float>(percent * maxNumberOfPeople) / 100.0f));
}

// Makes a pool for the folder and an entry that starts with nobody present. The returned reference
// points into trafficBalanceList, so it holds only until the next entry is added or the list is
// sorted or cleared.
TrafficBalance& TrafficPeopleManager::AddBalance(const std::string& folder, int count, TrafficParticipants type) {
    PoolingManager& pool = Owner().AddComponent<PoolingManager>().Initialize(folder, count, city, false);
    return trafficBalanceList.emplace_back(TrafficBalance{pool, static_cast<float>(count), 0, type});
}

// A kind with a share of 0 gets no pool at all, while the VIP entry is made whatever the shares
// are. Later code therefore has to cope with a missing walker or rider entry.
void TrafficPeopleManager::InitializeTrafficBalance(int peopleWalkPercent, int peopleWithVehiclePercent) {
    trafficBalanceList.clear();
    if (const int walkers = CountFor(peopleWalkPercent); walkers > 0)
        AddBalance(kWalkFolder, walkers, TrafficParticipants::PeopleWalk);
    if (const int riders = CountFor(peopleWithVehiclePercent); riders > 0)
        AddBalance(kWithVehicleFolder, riders, TrafficParticipants::PeopleWithVehicle);
    AddBalance(kVipFolder, kVipClients, TrafficParticipants::PeopleVIP);
}

// Changes only the targets and leaves the present counts alone. If 6 walkers are out and the
// target drops to 3, the shortfall is -3 and no walker is spawned for the street until enough have
// been removed. A kind that had no entry gets one here, even for a target of 0.
void TrafficPeopleManager::TrafficPercentage(int peopleWalkPercent, int peopleWithVehiclePercent) {
    const std::pair<TrafficParticipants, int> targets[] = {
        {TrafficParticipants::PeopleWalk, CountFor(peopleWalkPercent)},
        {TrafficParticipants::PeopleWithVehicle, CountFor(peopleWithVehiclePercent)},
    };
    for (const auto& [type, count] : targets) {
        if (TrafficBalance* balance = FirstBalance(type))
            balance->participantsNumberToReach = static_cast<float>(count);
        else
            AddBalance(type == TrafficParticipants::PeopleWalk ? kWalkFolder : kWithVehicleFolder, count, type);
    }
}

// The pointer goes stale as soon as the list is sorted or grows, so callers look the entry up
// again each time instead of keeping it.
TrafficBalance* TrafficPeopleManager::FirstBalance(TrafficParticipants type) {
    const auto found = std::ranges::find(trafficBalanceList, type, &TrafficBalance::type);
    return found == trafficBalanceList.end() ? nullptr : &*found;
}

// Picks the kind with the largest shortfall, target minus present, and claims a place in it at
// once. With walkers at 4 of 6, riders at 0 of 3 and VIPs at 0 of 2, the shortfalls are 2, 3 and
// 2, so a rider comes next.
TrafficBalance* TrafficPeopleManager::GetTheNextTrafficParticipant() {
    std::ranges::stable_sort(trafficBalanceList, std::greater{}, [](const TrafficBalance& balance) {
        return balance.participantsNumberToReach - static_cast<float>(balance.currentParticipantsNumber);
    });
    if (trafficBalanceList.empty())
        return nullptr;
    TrafficBalance* balance = &trafficBalanceList.front();
    // VIPs come only through AddHuman. When they head the list, the runner-up is taken, which has
    // the largest shortfall among the street kinds.
    if (balance->type == TrafficParticipants::PeopleVIP) {
        if (trafficBalanceList.size() < 2)
            return nullptr;
        balance = &trafficBalanceList[1];
    }
    // The largest shortfall is already zero or less, so every street kind has reached its target.
    if (balance->participantsNumberToReach - static_cast<float>(balance->currentParticipantsNumber) <= 0)
        return nullptr;
    // The place is counted before the person exists; CreateHuman gives it back if the pool yields
    // nobody.
    balance->currentParticipantsNumber += 1;
    return balance;
}

Routine TrafficPeopleManager::SpawnPeople() {
    for (;;) {
        // PeopleNumber counts ride clients too, so they hold back street spawning, while
        // CreateHuman itself has no upper limit and AddHuman can take the list past the maximum.
        if (PeopleNumber() < maxNumberOfPeople)
            TrySpawn();
        co_await NextFrame{};
    }
}

// Draws one tile and one of its waypoints at random and gives up if either will not do. Nothing is
// retried here, because SpawnPeople calls again on a later frame.
GenericMan* TrafficPeopleManager::TrySpawn() {
    // An empty tile list or holder makes no attempt, rather than draw from nothing.
    if (!activeTiles || activeTiles->empty())
        return nullptr;
    const RoadTile* tile = Random().Pick(*activeTiles);
    if (!tile || !tile->peopleWaypointHolder || tile->peopleWaypointHolder->ChildCount() == 0)
        return nullptr;
    const GameObject& holder = *tile->peopleWaypointHolder;
    WaypointPeople* waypoint = holder.Child(Random().Range(0, holder.ChildCount())).GetComponent<WaypointPeople>();
    const Vec3 camera = cameraTransform ? cameraTransform->Position() : Vec3{};
    if (!waypoint || waypoint->unavailable || !PeopleMethods::IsWaypointFree(*waypoint, camera))
        return nullptr;
    return CreateHuman(*waypoint, false, SocialStatus::Regular);
}

// Takes a person from the pool, stands him at the waypoint and enters him in the list. A street
// person must fit the targets through GetTheNextTrafficParticipant, while a ride client is made
// even when his kind is full. Either way the count has been raised by the time the pool is asked.
GenericMan* TrafficPeopleManager::CreateHuman(WaypointPeople& spawnWaypoint, bool forCab, SocialStatus socialStatus) {
    TrafficBalance* balance = nullptr;
    if (forCab) {
        balance = FirstBalance(socialStatus == SocialStatus::VIP ? TrafficParticipants::PeopleVIP
                                                                 : TrafficParticipants::PeopleWalk);
        // Happens when the walkers' share was 0 and no entry was made. The target of 0 keeps the
        // new entry from feeding street traffic.
        if (!balance)
            balance = &AddBalance(kWalkFolder, 0, TrafficParticipants::PeopleWalk);
        balance->currentParticipantsNumber += 1;
    } else {
        balance = GetTheNextTrafficParticipant();
    }
    if (!balance || !balance->poolingManager)
        return nullptr;
    GameObject* object = balance->poolingManager->GetObject();
    GenericMan* man = object ? object->GetComponent<GenericMan>() : nullptr;
    // Without this the claimed place would stay taken by nobody, and street traffic would settle
    // one short for each failure.
    if (!man) {
        balance->currentParticipantsNumber -= 1;
        return nullptr;
    }

    // The ray starts 6 m above the waypoint and runs 10 m down, so it finds road from 6 m above to
    // 4 m below it. When it hits nothing, the person starts 1 m above the waypoint.
    Vec3 position = spawnWaypoint.Position() + kUp * kSpawnLift;
    if (const auto ground = Physics::Raycast(position + kUp * kGroundProbeHeight, -kUp, kGroundProbeLength,
                                             MaskOf(GameLayers::roadLayer)))
        position = ground->point;
    object->SetPose(position, spawnWaypoint.Owner().Rotation());
    object->SetActive(true);
    // Riders are never told of rain, and UpdatePeopleUmbrella passes them over in the same way.
    const bool raining = balance->type != TrafficParticipants::PeopleWithVehicle && isRaining;
    man->Initialize(&spawnWaypoint, isNight, raining, QualityLevel::Low);
    man->InitializeSoundList(IsFemale(man->characterCategory) ? femaleSoundsList : maleSoundsList);
    // The spawn point counts as the waypoint he is heading for and there is no previous one, so
    // his first choice is made among its neighbours and leaves out intersections.
    peopleInfoList.push_back({man, nullptr, &spawnWaypoint, nullptr, balance->type});
    return man;
}

// Moves everyone by one step, then tidies the list, then looks at the ride flags. The flags come
// last so that they see the states people reached in this very step.
void TrafficPeopleManager::UpdatePeople() {
    for (std::size_t i = 0; i < peopleInfoList.size(); ++i) {
        ManInfo& info = peopleInfoList[i];
        GenericMan* man = info.man;
        if (!man)
            continue;
        // The dying are dealt with before Move, so they neither walk on nor choose a waypoint.
        if (man->CharacterState == ManState::Dying) {
            PrepareRagdoll(info);
            continue;
        }
        // Move returns true when the person needs a new waypoint. The choice must be made before
        // the entry is shifted, because GetWaypoint reads both the current and the previous one
        // from it.
        if (man->Move()) {
            WaypointPeople* choice = GetWaypoint(info);
            info.previousWaypoint = info.currentWaypoint;
            info.currentWaypoint = choice;
            man->ChangeWaypoint(choice);
        }
    }
    // PrepareRagdoll only empties an entry, and the erasing waits until here so that the indexes
    // and references of the loop above stay valid.
    std::erase_if(peopleInfoList, [](const ManInfo& info) { return !info.man; });
    if (gointGoCab)
        IsManInCar();
    if (gointGoPath)
        IsOutOfCar();
}

// Draws at random among the neighbours of the current waypoint, leaving out unavailable ones and
// the one he came from, so he never turns straight back. Null means that no neighbour qualifies or
// that there is no current waypoint.
WaypointPeople* TrafficPeopleManager::GetWaypoint(const ManInfo& info) const {
    const WaypointPeople* current = info.currentWaypoint;
    if (!current || current->neighbors.empty())
        return nullptr;
    const WaypointPeople* previous = info.previousWaypoint;
    std::vector<WaypointPeople*> candidates;
    for (Waypoint* neighbor : current->neighbors) {
        auto* next = dynamic_cast<WaypointPeople*>(neighbor);
        if (!next || next->unavailable || next == previous)
            continue;
        if (!next->intersection) {
            candidates.push_back(next);
            continue;
        }
        const bool headedFor =
            std::ranges::any_of(peopleInfoList, [next](const ManInfo& other) { return other.currentWaypoint == next; });
        // An intersection is open only to someone whose previous waypoint was not one, and only
        // while nobody in the list is heading for it. The first that qualifies ends the search:
        // with neighbours A, free intersection X and B, in that order, the draw is between A and
        // X, and B is not looked at.
        if (previous && !previous->intersection && !headedFor) {
            candidates.push_back(next);
            break;
        }
    }
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

void TrafficPeopleManager::UpdateTrafficPeople(const GameObject& carTransform) {
    const GameMode mode = GameManager::Instance() ? GameManager::Instance()->GameStatus().GameMode() : GameMode::Taxi;
    const Vec3 car = carTransform.Position();
    // Runs backwards because RemoveMan erases from the same list; people not yet visited keep
    // their indexes.
    for (std::size_t i = peopleInfoList.size(); i-- > 0;) {
        ManInfo& info = peopleInfoList[i];
        if (!info.man)
            continue;
        // Compares squares to save a root: 150 m gives 22500. The distance is taken from the
        // person, not from the ragdoll that replaced him.
        if (SqrLength(info.man->Owner().Position() - car) < distanceToDestroyPeople * distanceToDestroyPeople)
            continue;
        // The ragdoll goes back to its own pool before the entry that refers to it is erased.
        if (info.ragdoll) {
            poolingManagerRagdoll->DestroyObject(&info.ragdoll->Owner());
            info.ragdoll = nullptr;
        }
        // In Uber mode a client who is waiting stays, however far away the car is.
        if (info.man->CharacterState == ManState::WaitForCab && mode == GameMode::Uber)
            continue;
        if (TrafficBalance* balance = FirstBalance(info.type))
            balance->currentParticipantsNumber -= 1;
        // The info reference is dead after this call, so the count has to be lowered before it.
        RemoveMan(*info.man);
    }
}

// Takes the person off the street and erases his entry, and ignores someone who is not in the
// list. It leaves the balance count alone, which is why UpdateTrafficPeople lowers it first.
void TrafficPeopleManager::RemoveMan(GenericMan& man) {
    const auto found =
        std::ranges::find(peopleInfoList, &man, [](const ManInfo& info) -> GenericMan* { return info.man; });
    if (found == peopleInfoList.end())
        return;
    man.RemoveMan();
    peopleInfoList.erase(found);
}

// Only buildings block the view, tested on a line from 1 m above the point to the camera. The
// direction in which the camera looks plays no part, so a point behind it also counts as in sight;
// without a camera nothing does.
bool TrafficPeopleManager::InSight(Vec3 point) const {
    if (!cameraTransform)
        return false;
    return !Physics::Linecast(point + kUp * kEyeHeight, cameraTransform->Position(), blockLayer).has_value();
}

// Out of sight, the person is removed, his place is freed and his entry is emptied for
// UpdatePeople to erase. In sight, he keeps his entry and his place in the count while the ragdoll
// lies there, until UpdateTrafficPeople finds him far enough from the car.
void TrafficPeopleManager::PrepareRagdoll(ManInfo& info) {
    GenericMan& man = *info.man;
    if (!InSight(man.Owner().Position())) {
        if (TrafficBalance* balance = FirstBalance(info.type))
            balance->currentParticipantsNumber -= 1;
        man.RemoveMan();
        info.man = nullptr;
        return;
    }
    GameObject* copy = poolingManagerRagdoll->GetObject(EnumName(man.characterCategory) + "-Ragdoll");
    ManScriptRagdoll* ragdoll = copy ? copy->GetComponent<ManScriptRagdoll>() : nullptr;
    if (ragdoll) {
        info.ragdoll = ragdoll;
        ragdoll->PutMaterialOnCharacter(man.characterMaterial ? man.characterMaterial->name : std::string{});
        copy->SetPose(man.Owner().Position(), man.Owner().Rotation());
        // He falls from the pose he was in.
        for (GameObject* part : ragdoll->characterRagdollParts) {
            // Limbs are matched by name, and a part without a counterpart keeps the pose it has.
            if (const GameObject* limb = part ? man.Owner().FindDescendant(part->Name()) : nullptr) {
                part->SetLocalPosition(limb->LocalPosition());
                part->SetLocalRotation(limb->LocalRotation());
            }
        }
        ragdoll->ActivateMan();
        // The body carries on as the person was thrown.
        Vec3 thrown = man.rigidbodyMan ? man.rigidbodyMan->Velocity() : Vec3{};
        // Takes the stronger of the body's own velocity and 0.6 of the car's. For a car at 10 m/s
        // that share is 6 m/s, so a body moving at 4 m/s is sent off at 6 instead, plus 1.2 m/s
        // upwards because directionToFall is flat.
        if (const auto* walker = dynamic_cast<const WalkMan*>(&man))
            if (SqrLength(walker->directionToFall) * kThrownShare * kThrownShare > SqrLength(thrown))
                thrown = walker->directionToFall * kThrownShare + kUp * (kThrownShare * 2);
        for (GameObject* part : ragdoll->characterRagdollParts)
            if (Rigidbody* body = part ? part->GetComponent<Rigidbody>() : nullptr)
                body->SetVelocity(thrown);
    }
    // This must come after the pose is copied, since WalkMan drops the person below the street
    // here. It also runs when the pool had no ragdoll to give.
    man.RemoveManToPrepareRagdoll();
}

// Makes the client through CreateHuman, so he is counted and listed like everyone else, then calls
// the car and gives him a profile that matches his voice and status.
GenericMan* TrafficPeopleManager::AddHuman(WaypointPeople& spawnWaypoint, GameObject& car, SocialStatus socialStatus) {
    GenericMan* man = CreateHuman(spawnWaypoint, true, socialStatus);
    if (!man)
        return nullptr;
    if (auto* client = dynamic_cast<CabMan*>(man))
        client->CallCab(car);
    const Gender gender = IsFemale(man->characterCategory) ? Gender::Female : Gender::Male;
    // A new card each time: the one he may still carry from before is on its way out.
    if (ClientProfile* old = man->Owner().GetComponent<ClientProfile>())
        DestroyImmediate(old);
    man->Owner().AddComponent<ClientProfile>().Initialize(gender, socialStatus, city);
    return man;
}

// Finds the nearest waiting client and the nearest preferred one in a single pass. The squared
// limit of 1000 is a reach of about 31.6 m; a preferred client at 25 m (625) wins over another at
// 5 m, but one at 40 m (1600) is out of reach.
GenericMan* TrafficPeopleManager::GetAManInCab(Vec3 position, const std::function<bool(const GenericMan&)>& preferred) {
    GenericMan *nearest = nullptr, *nearestPreferred = nullptr;
    float best = kClientReachSquared, bestPreferred = kClientReachSquared;
    for (const ManInfo& info : peopleInfoList) {
        if (!info.man || info.man->CharacterState != ManState::WaitForCab)
            continue;
        const float d = SqrLength(info.man->Owner().Position() - position);
        if (d < best) {
            best = d;
            nearest = info.man;
        }
        // The distance is tested first, so the callback is asked only about people who could still
        // win, and an empty callback is never called.
        if (d < bestPreferred && preferred && preferred(*info.man)) {
            bestPreferred = d;
            nearestPreferred = info.man;
        }
    }
    if (nearestPreferred)
        nearest = nearestPreferred;
    // Only a waiting client is fetched: a passer-by never walks into the car.
    if (!nearest)
        return nullptr;
    nearest->CharacterState = ManState::GoToCab;
    nearest->Owner().AddComponent<CheckForDeath>();
    // From now on UpdatePeople checks at each step whether he has sat down.
    gointGoCab = true;
    return nearest;
}

// Reports a seated client. Clearing the flag ends the polling, so the event does not come again at
// every step of the ride, and the watch added by GetAManInCab is taken off him.
void TrafficPeopleManager::IsManInCar() {
    for (const ManInfo& info : peopleInfoList) {
        if (!info.man || info.man->CharacterState != ManState::Sit)
            continue;
        MissionManager::TriggerMissionChangedEvent(ReasonToChange::ResumeDriving);
        gointGoCab = false;
        if (auto* watch = info.man->Owner().GetComponent<CheckForDeath>())
            Destroy(watch);
    }
}

void TrafficPeopleManager::GetOutOfCab() {
    bool any = false;
    for (const ManInfo& info : peopleInfoList) {
        if (info.man && info.man->CharacterState == ManState::Sit) {
            info.man->CharacterState = ManState::GetOutOfCar;
            any = true;
        }
    }
    // Raised only if somebody was seated; otherwise IsOutOfCar would find nobody on the way out
    // and report the end of a drop-off that never began.
    if (any)
        gointGoPath = true;
}

// Holds the ride back while anyone is still in ResumingPath, then reports once and ends its own
// polling.
void TrafficPeopleManager::IsOutOfCar() {
    const bool resuming = std::ranges::any_of(peopleInfoList, [](const ManInfo& info) {
        return info.man && info.man->CharacterState == ManState::ResumingPath;
    });
    if (resuming)
        return;
    MissionManager::TriggerMissionChangedEvent(ReasonToChange::ResumeDriving);
    gointGoPath = false;
}

// Rewrites the list entry together with the person's own target, so that his next choice starts
// from the new place and not from his old route. A waypoint without neighbours leaves no current
// one, which GetWaypoint treats as a dead end.
void TrafficPeopleManager::ChangeManDestination(GenericMan& man, WaypointPeople& waypoint) {
    const auto found =
        std::ranges::find(peopleInfoList, &man, [](const ManInfo& info) -> GenericMan* { return info.man; });
    if (found == peopleInfoList.end())
        return;
    man.ChangeWaypoint(&waypoint);
    found->previousWaypoint = &waypoint;
    found->currentWaypoint =
        waypoint.neighbors.empty() ? nullptr : dynamic_cast<WaypointPeople*>(waypoint.neighbors.front().Get());
}

// People spawned later take the weather from isRaining; those already out are told here, and only
// if they are a CabMan.
void TrafficPeopleManager::UpdatePeopleUmbrella(bool val) {
    isRaining = val;
    for (const ManInfo& info : peopleInfoList) {
        if (info.type == TrafficParticipants::PeopleWithVehicle)
            continue;
        if (auto* client = dynamic_cast<CabMan*>(info.man.Get()))
            client->PrepareManForRain(val);
    }
}

} // namespace fc
