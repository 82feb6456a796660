/*
 * Runs motor traffic as a budget per kind: each row of trafficBalanceList pairs a pool with a
 * target and a count, and botInfoList holds the vehicles on the road with the waypoint each heads
 * for. TrySpawn picks a hidden, empty spot, asks for the kind furthest below its target and places
 * a copy from its pool. UpdateBots drives the vehicles and chooses their next waypoints, while
 * UpdateTraffic removes distant ones. A vehicle's count goes up when its kind is chosen and must
 * come down when it leaves, or that kind stays short on the road.
 */
#include "game/traffic/TrafficManager.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/city/pooling/PoolingManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointCar.h"
#include "game/core/GameLayers.h"
#include "game/traffic/RoadVehicle.h"

#include <cmath>

namespace fc {
namespace {

constexpr float kSightPointLift = 0.2f;
constexpr float kFreeSpotHalfMetres = 5;
constexpr float kGroundProbeHeight = 10;
/// A lane changes only in two cases out of ten where it may.
constexpr int kLaneChangeDice = 10, kLaneChangeFrom = 8;

// Ties a kind to the folder its pool loads from. The order of the rows must match the order of the
// percents arrays below, which are paired with them by index.
struct Kind {
    TrafficParticipants type;
    const char* folder;
};

constexpr Kind kKinds[] = {
    {TrafficParticipants::RegularCar, "Bots/RegularCar"},
    {TrafficParticipants::BigCar, "Bots/BigCar"},
    {TrafficParticipants::SpecialCar, "Bots/SpecialCar"},
    {TrafficParticipants::Motorcycle, "Bots/Motorcycle"},
};

} // namespace

// Rounds up, so a small share still gets one vehicle: 25% of 10 is 2.5 and gives 3. Four such
// shares add up to 12, which is why TrySpawn also checks the total against maxNumberOfVehicles.
int TrafficManager::CountFor(int percent, int cap) {
    return static_cast<int>(std::ceil(static_cast<float>(percent) * static_cast<float>(cap) / 100));
}

TrafficManager& TrafficManager::Initialize(GameObject* camTransform, bool night, QualityLevel qualityLevel,
                                           GameCities city, int percentRegularCar, int percentBigCar,
                                           int percentSpecialCar, int percentMotorcycle) {
    blockLayer = MaskOf(GameLayers::buildingCollidersLayer);
    carLayer = MaskOf(GameLayers::botsLayer);
    roadLayer = MaskOf(GameLayers::roadLayer);
    botInfoList.clear();
    cameraTransform = camTransform;
    isNight = night;
    quality = qualityLevel;
    currentCity = city;
    trafficBalanceList.clear();
    const int percents[] = {percentRegularCar, percentBigCar, percentSpecialCar, percentMotorcycle};
    // A kind with no share gets neither a row nor a pool here; TrafficPercentage can add it later.
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (const int count = CountFor(percents[i], maxNumberOfVehicles); count > 0)
            AddBalance(kKinds[i].type, count);
    StartRoutine(PutTrafficOnRoads());
    return *this;
}

// The type must be one of kKinds, because the search result is used without a check. The reference
// returned holds until the next row is added, which may move the list.
TrafficBalance& TrafficManager::AddBalance(TrafficParticipants type, int count) {
    const Kind& kind = *std::ranges::find(kKinds, type, &Kind::type);
    PoolingManager& pool = Owner().AddComponent<PoolingManager>().Initialize(kind.folder, count, currentCity, true);
    return trafficBalanceList.emplace_back(TrafficBalance{pool, static_cast<float>(count), 0, type});
}

void TrafficManager::TrafficPercentage(int percentRegularCar, int percentBigCar, int percentSpecialCar,
                                       int percentMotorcycle) {
    const int percents[] = {percentRegularCar, percentBigCar, percentSpecialCar, percentMotorcycle};
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        const int count = CountFor(percents[i], maxNumberOfVehicles);
        const auto row = std::ranges::find(trafficBalanceList, kKinds[i].type, &TrafficBalance::type);
        // An existing row keeps its pool and its count. If the target drops from 5 to 2 with 4 on
        // the road, the shortfall is -2 and the kind is passed over until enough have left.
        if (row != trafficBalanceList.end())
            row->participantsNumberToReach = static_cast<float>(count);
        else
            AddBalance(kKinds[i].type, count);
    }
}

TrafficBalance* TrafficManager::GetTheNextTrafficParticipant() {
    TrafficBalance* chosen = nullptr;
    float largest = 0;
    for (TrafficBalance& row : trafficBalanceList) {
        const float shortfall = row.participantsNumberToReach - static_cast<float>(row.currentParticipantsNumber);
        // The first row is taken whatever its shortfall, so that negative ones compare properly; a
        // tie keeps the earlier row. Targets of 5 and 3 with 1 and 2 on the road fall short by 4
        // and 1, so the first kind is chosen.
        if (!chosen || shortfall > largest) {
            chosen = &row;
            largest = shortfall;
        }
    }
    if (!chosen || largest <= 0)
        return nullptr;
    // Counted before the vehicle exists, so a caller that fails to place one has to take this
    // back.
    ++chosen->currentParticipantsNumber;
    return chosen;
}

Routine TrafficManager::PutTrafficOnRoads() {
    while (true) {
        TrySpawn();
        // A refused attempt is not repeated in the same frame; the next frame draws a new tile and
        // a new point.
        co_await NextFrame{};
    }
}

// In sight means near enough and with no building on the line to the camera. Without a camera
// every point counts as hidden.
bool TrafficManager::InSight(Vec3 point) const {
    if (!cameraTransform)
        return false;
    const Vec3 camera = cameraTransform->Position();
    if (Distance(point, camera) > kSightMetres)
        return false;
    return !Physics::Linecast(point, camera, blockLayer);
}

bool TrafficManager::TrySpawn() {
    if (std::ssize(botInfoList) >= maxNumberOfVehicles || !activeTiles || activeTiles->empty())
        return false;
    const RoadTile* tile = Random().Pick(*activeTiles);
    if (!tile || !tile->carWaypointsHolder || tile->carWaypointsHolder->ChildCount() == 0)
        return false;
    GameObject& point = tile->carWaypointsHolder->Child(Random().Range(0, tile->carWaypointsHolder->ChildCount()));
    auto* waypoint = point.GetComponent<WaypointCar>();
    // The point is tested slightly above the waypoint, so the line to the camera does not start at
    // road level.
    if (!waypoint || waypoint->unavailable || point.Name().find("OneWay") != std::string::npos ||
        InSight(waypoint->Position() + kUp * kSightPointLift))
        return false;
    // The box reaches 5 m each way from the waypoint and so takes in the place 4 m behind it where
    // the vehicle will stand.
    if (!Physics::OverlapBox(waypoint->Position(), Vec3{kFreeSpotHalfMetres}, carLayer).empty())
        return false;
    // Asked for after every test of the spot, since the call already raises the kind's count.
    TrafficBalance* balance = GetTheNextTrafficParticipant();
    if (!balance)
        return false;
    GameObject* copy = balance->poolingManager ? balance->poolingManager->GetObject() : nullptr;
    auto* vehicle = copy ? copy->GetComponent<GenericVehicle>() : nullptr;
    if (!vehicle) {
        // An empty pool gives nothing to place; the count goes back.
        --balance->currentParticipantsNumber;
        return false;
    }
    copy->SetPose(waypoint->Position() - point.Forward() * kSpawnBackMetres, point.Rotation());
    copy->SetActive(true);
    vehicle->Initialize(waypoint, isNight, isRaining, quality);
    botInfoList.push_back({vehicle, waypoint, balance->type});

    // The ray starts at height 10 and runs 20 m down, so it finds road between heights 10 and -10.
    // It falls at the waypoint, not at the vehicle behind it; with no hit the vehicle keeps the
    // height it was placed at.
    const Vec3 above{waypoint->Position().x, kGroundProbeHeight, waypoint->Position().z};
    if (const auto ground = Physics::Raycast(above, -kUp, 2 * kGroundProbeHeight, roadLayer)) {
        Vec3 position = copy->Position();
        position.y = ground->point.y;
        copy->SetPosition(position);
    }
    return true;
}

void TrafficManager::UpdateBots(bool paused) {
    // Sound is switched when the pause begins or ends, not on each step. Vehicles that are not
    // RoadVehicle are passed over.
    if (paused != isPause) {
        isPause = paused;
        for (const BotInfo& info : botInfoList)
            if (auto* road = dynamic_cast<RoadVehicle*>(info.bot.Get()))
                road->PauseSound(paused);
    }
    // The index moves on at the end of the body and not in the loop head, because a removal slides
    // the next entry into the current place.
    for (std::size_t i = 0; i < botInfoList.size();) {
        BotInfo& info = botInfoList[i];
        GenericVehicle* bot = info.bot;
        if (bot && bot->Move()) {
            WaypointCar* next = GetWaypoint(info);
            // Kept in step with the vehicle, because IsWaypointFree judges a lane by these
            // entries.
            info.currentWaypoint = next;
            bot->ChangeWaypoint(next);
        } else if (bot && bot->State() == VehicleState::Dying) {
            // A dying vehicle behind a building can go at once; one in view, or any when there is
            // no camera, gets its ragdoll prepared.
            const bool hidden = cameraTransform && Physics::Linecast(bot->Owner().Position() + kUp,
                                                                     cameraTransform->Position(), blockLayer);
            if (hidden) {
                // The count is given back before RemoveBot, which leaves it alone and erases the
                // entry that info refers to.
                const auto row = std::ranges::find(trafficBalanceList, info.type, &TrafficBalance::type);
                if (row != trafficBalanceList.end())
                    --row->currentParticipantsNumber;
                RemoveBot(bot);
                continue;
            }
            bot->RemoveManToPrepareRagdoll();
        }
        ++i;
    }
}

// Null means there is nowhere to go on: no current waypoint, no neighbours or no usable one. The
// first neighbour is treated as the vehicle's own lane and the others as lanes to change to.
WaypointCar* TrafficManager::GetWaypoint(const BotInfo& botInfo) const {
    const WaypointCar* current = botInfo.currentWaypoint;
    if (!current || current->neighbors.empty())
        return nullptr;
    const auto& neighbors = current->neighbors;
    std::vector<WaypointCar*> candidates;
    bool first = true;
    for (const Ref<Waypoint>& each : neighbors) {
        if (!each || each->unavailable)
            continue;
        // True for the first usable neighbour alone. Where lane changes are not allowed, the loop
        // ends there with an even pick from the whole list.
        if (std::exchange(first, false) && !current->changeLine)
            return dynamic_cast<WaypointCar*>(Random().Pick(neighbors).Get());
        WaypointCar* choice = dynamic_cast<WaypointCar*>(neighbors.front().Get());
        // With a single neighbour there is no other lane to change to.
        if (neighbors.size() > 1 && Random().Range(0, kLaneChangeDice) >= kLaneChangeFrom) {
            // Starts at 1 to leave out the own lane. A lane another vehicle is heading for is
            // refused, and the own lane stands.
            auto* other = dynamic_cast<WaypointCar*>(neighbors[Random().Range(1, std::ssize(neighbors))].Get());
            if (other && IsWaypointFree(other))
                choice = other;
        }
        if (choice)
            candidates.push_back(choice);
    }
    // Each usable neighbour has added one candidate, mostly the own lane. With two usable
    // neighbours and the second one free, the own lane comes out about eight times in ten.
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

bool TrafficManager::IsWaypointFree(const WaypointCar* waypoint) const {
    return std::ranges::none_of(botInfoList,
                                [waypoint](const BotInfo& info) { return info.currentWaypoint == waypoint; });
}

void TrafficManager::UpdateTraffic(const GameObject& carTransform) {
    // Goes backwards so that an erase, here or in RemoveBot, does not shift entries still to be
    // visited.
    for (auto i = std::ssize(botInfoList); i-- > 0;) {
        GenericVehicle* bot = botInfoList[i].bot;
        if (bot && Distance(bot->Owner().Position(), carTransform.Position()) < distanceToDestroyBoat)
            continue;
        // The place in the budget is given back even when the vehicle itself has already gone, so
        // a new one can take it.
        const auto row = std::ranges::find(trafficBalanceList, botInfoList[i].type, &TrafficBalance::type);
        if (row != trafficBalanceList.end())
            --row->currentParticipantsNumber;
        if (bot)
            RemoveBot(bot);
        else
            botInfoList.erase(botInfoList.begin() + i);
    }
}

void TrafficManager::UpdateCarLights(bool val) {
    // Stored as well as passed on, so vehicles placed later start with the same lamps.
    isNight = val;
    for (const BotInfo& info : botInfoList)
        if (auto* road = dynamic_cast<RoadVehicle*>(info.bot.Get()))
            road->UpdateMainLights(val, quality, isRaining);
}

// Does nothing for a vehicle that is not listed. The kind's count is left to the caller, as
// UpdateBots and UpdateTraffic both do it first.
void TrafficManager::RemoveBot(GenericVehicle* bot) {
    const auto found = std::ranges::find(botInfoList, bot, [](const BotInfo& info) { return info.bot.Get(); });
    if (found == botInfoList.end())
        return;
    bot->RemoveBot();
    botInfoList.erase(found);
}

} // namespace fc
