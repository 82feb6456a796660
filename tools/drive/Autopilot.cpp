#include "drive/Autopilot.h"

#include "drive/Session.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/DestinationPoint.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/city/routes/PathManager.h"
#include "game/city/stations/ServiceStation.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/input/InputProperties.h"

#include <limits>

namespace fc::drive {
namespace {

// The keys bound to the driving controls.
const std::string kThrottleKey = "Up", kBrakeKey = "Down", kLeftKey = "Left", kRightKey = "Right";
const std::string kLeverKey = "R";

/// A waypoint counts as passed this near, or once it lies behind the car.
constexpr float kPassingMetres = 4;
/// A waypoint behind the car this near still counts as passed.
constexpr float kLostMetres = 30;
/// Farther than this from the line to the next waypoint (or from that waypoint, before it has passed any), the car has
/// lost its way and looks for a lane afresh.
constexpr float kStrayedMetres = 12;
constexpr float kFarthestLaneMetres = 60;
constexpr int kWaypointsAhead = 10;
/// A lane change is taken now and then, so that the car does not wander from lane to lane.
constexpr float kLaneChangeChance = 0.2f;

constexpr float kCruiseMetresPerSecond = 13;
constexpr float kLateralGrip = 2.6f;
constexpr float kComfortableBraking = 2.5f;
/// Harder than this, it drives on through a yellow light rather than stop.
constexpr float kHardestBraking = 4.5f;
constexpr float kStopShortMetres = 2;
constexpr float kOffTheLaneMetresPerSecond = 2.5f;
/// The car stands at its goal this near.
constexpr float kAtTheGoalMetres = 3;
/// At a station the car heads for the bay from the last waypoint, which lies about so far before it.
constexpr float kLeadInMetres = 12;

// How the schemes move the steering: holding a turn key, and letting go of it (the arrows snap back).
constexpr float kTurnPerSecond = 1.8f;
constexpr float kWheelReturnPerSecond = 300.0f / 360.0f;
constexpr float kTiltReturnPerSecond = 4;

constexpr float kWheelbaseMetres = 2.8f;
constexpr float kFullLockDegrees = 33;
constexpr float kThrottleMargin = 0.4f;
constexpr float kBrakeMargin = 1.5f;

constexpr float kLookoutHeightMetres = 0.8f;
/// Behind a vehicle or a person ahead, the car stops this far back.
constexpr float kKeepBackMetres = 6;
const LayerMask kTrafficMask = MaskOf(GameLayers::botsLayer, GameLayers::peopleLayer, GameLayers::bycicleLayer);

constexpr float kStuckSeconds = 2.5f;
/// Behind a vehicle or a person that has not moved on for this long, longer than any wait at the lights, it backs out
/// and goes round on the left, looking past that one for so long.
constexpr float kBlockedSeconds = 30;
constexpr float kPassingSeconds = 8;
constexpr float kPassingSideMetres = 3;
constexpr float kPassingMetresPerSecond = 5;
constexpr float kReversingSeconds = 2.2f;
constexpr float kStandingMetresPerSecond = 0.4f;

float CornerSpeed(Vec3 before, Vec3 at, Vec3 after) {
    const Vec3 in = Flat(at - before), out = Flat(after - at);
    const float bend = Angle(in, out) * kDegToRad;
    const float span = (Length(in) + Length(out)) / 2;
    if (bend < 0.01f || span < 0.01f)
        return kCruiseMetresPerSecond;
    return std::min(kCruiseMetresPerSecond, std::sqrt(kLateralGrip * span / bend));
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = SqrLength(along) > 0 ? Clamp01(Dot(point - from, along) / SqrLength(along)) : 0;
    return Distance(point, from + along * t);
}

/// The fastest one may go now to be at `speed` after `metres` of comfortable braking.
float SpeedBefore(float speed, float metres) {
    return std::sqrt(speed * speed + 2 * kComfortableBraking * std::max(0.0f, metres));
}

} // namespace

Autopilot::Autopilot(AutopilotGoal chosen, std::uint64_t seed) : goal(chosen), dice(seed), lanes(LaneMap::OfScene()) {
    LevelManager* level = LevelManager::Instance();
    if (!level || !level->playerCar)
        throw CommandError("there is no car to drive");
    if (lanes.IsEmpty())
        throw CommandError("this city has no lanes");
    car = level->playerCar;

    const Pose start = CarPose();
    WaypointCar* first = lanes.Ahead(start.position, start.forward);
    if (!first)
        throw CommandError("the car is far from every lane");
    Aim(*level->pathManager, *first);
    if (!PlanFrom(CarPose()))
        throw CommandError(lastWaypoint ? "no lane leads to the goal" : "the car is far from every lane");
}

void Autopilot::Aim(const PathManager& map, WaypointCar& first) {
    lastWaypoint = nullptr;
    offTheLane.reset();
    aimedAt.reset();
    switch (goal) {
        case AutopilotGoal::gas: AimAtStation(map.GetGasStations(), first); return;
        case AutopilotGoal::service: AimAtStation(map.GetCarServices(), first); return;
        case AutopilotGoal::wash: AimAtStation(map.GetCarWashes(), first); return;
        case AutopilotGoal::roam: return;
        case AutopilotGoal::client:
        case AutopilotGoal::destination: break;
    }
    const std::vector<Vec3> places = GoalPlaces(map);
    if (places.empty())
        throw CommandError(goal == AutopilotGoal::client ? "no client is waiting" : "there is no destination");
    // The client whom the lanes reach soonest, as a driver who knows the one-way streets picks him. It draws up
    // beside the client or the door, not at the lane's next waypoint.
    float best = std::numeric_limits<float>::max();
    for (const Vec3& place : places) {
        Vec3 abreast;
        std::optional<Vec3> pullUp;
        WaypointCar* beside = lanes.KerbsideBefore(place, abreast);
        if (beside)
            pullUp = abreast;
        else
            beside = lanes.KerbsideNear(place);
        if (!beside)
            continue;
        const LaneMap::Way way = LaneMap::Route(&first, beside);
        if ((way.waypoints.empty() && beside != &first) || way.cost >= best)
            continue;
        best = way.cost;
        aimedAt = place;
        lastWaypoint = beside;
        offTheLane = pullUp;
    }
    if (!aimedAt)
        throw CommandError("no lane leads to the goal");
}

void Autopilot::AimAtStation(const std::vector<MapObject>& stations, WaypointCar& first) {
    float best = std::numeric_limits<float>::max();
    for (const MapObject& station : stations) {
        // The car leaves the kerb lane a little before the bay, and turns in at a slant.
        const Vec3 along = station.waypoint ? Flat(station.waypoint->Owner().Forward()) : Vec3{};
        WaypointCar* beside = lanes.KerbsideNear(station.position3D - along * kLeadInMetres);
        const LaneMap::Way way = LaneMap::Route(&first, beside);
        if ((!way.waypoints.empty() || beside == &first) && way.cost < best) {
            best = way.cost;
            lastWaypoint = beside;
            offTheLane = station.position3D;
        }
    }
    if (!offTheLane)
        throw CommandError("no lane leads to such a station");
}

Autopilot::~Autopilot() {
    ReleaseAll();
}

std::vector<Vec3> Autopilot::GoalPlaces(const PathManager& map) const {
    std::vector<Vec3> places;
    if (goal == AutopilotGoal::destination) {
        if (map.GetCurrentPathTarget() == PathTargets::Destination)
            places.push_back(map.GetDestinationPosition());
        return places;
    }
    if (map.GetCurrentPathTarget() == PathTargets::Client)
        return {map.GetDestinationPosition()};
    for (const Client& client : map.GetUberMissions())
        places.push_back(client.position3D);
    // A taxi's clients are only markers on the road.
    if (const MissionManager* rides = places.empty() ? MissionManager::Instance() : nullptr)
        for (const Ref<DestinationPoint>& marker : rides->Markers().Markers())
            if (marker && dynamic_cast<const PickupPoint*>(marker.Get()) && marker->Owner().IsActiveInHierarchy())
                places.push_back(marker->Owner().Position());
    return places;
}

bool Autopilot::FollowTheGoal(const Pose& pose) {
    constexpr float kLookEverySeconds = 0.5f;
    if (!aimedAt || (secondsToLookAgain -= Time::DeltaTime()) > 0)
        return false;
    secondsToLookAgain = kLookEverySeconds;
    const PathManager& map = *LevelManager::Instance()->pathManager;
    const std::vector<Vec3> places = GoalPlaces(map);
    if (std::ranges::any_of(places, [this](Vec3 place) { return Distance(place, *aimedAt) < 1; }))
        return false;
    if (places.empty()) {
        const MissionManager* rides = MissionManager::Instance();
        const GameMissions ride = rides ? rides->ActiveMission() : MissionManager::SearchMission();
        const bool movedOn =
            goal == AutopilotGoal::client ? ride != MissionManager::SearchMission() : ride != GameMissions::Driving;
        if (movedOn)
            return true;
    }
    WaypointCar* first = lanes.Ahead(pose.position, pose.forward);
    if (!first)
        return false;
    Aim(map, *first);
    PlanFrom(pose);
    return false;
}

bool Autopilot::CanGoOn(AutopilotGoal wanted) const {
    const LevelManager* level = LevelManager::Instance();
    if (wanted != goal || !car || !level || level->playerCar != car)
        return false;
    if (!aimedAt)
        return true;
    // A changed destination, or a client who no longer waits, is a new goal.
    const std::vector<Vec3> places = GoalPlaces(*level->pathManager);
    return std::ranges::any_of(places, [this](Vec3 place) { return Distance(place, *aimedAt) < 1; });
}

Car& Autopilot::TheCar() const {
    if (!car)
        throw CommandError("the car has gone");
    return *car;
}

Autopilot::Pose Autopilot::CarPose() const {
    const Car& driven = TheCar();
    const GameObject& body = driven.GetCarTransform();
    const Vec3 forward = body.Forward();
    return {body.Position(), forward, Dot(driven.GetRigidbodyVelocity(), forward)};
}

bool Autopilot::PlanFrom(const Pose& pose) {
    WaypointCar* first = lanes.Ahead(pose.position, pose.forward);
    if (!first)
        return false;
    std::vector<WaypointCar*> route;
    if (lastWaypoint) {
        route = LaneMap::Route(first, lastWaypoint).waypoints;
        if (route.empty() && first != lastWaypoint)
            return false;
    }
    plan.assign({Ref<WaypointCar>(first)});
    passed = passedBefore = nullptr;
    plan.insert(plan.end(), route.begin(), route.end());
    ExtendRoam();
    return true;
}

void Autopilot::ExtendRoam() {
    if (goal != AutopilotGoal::roam)
        return;
    while (!plan.empty() && std::ssize(plan) < kWaypointsAhead) {
        const WaypointCar& last = *plan.back();
        if (last.neighbors.empty())
            return;
        // The first link stays in the lane; the others change lanes or turn.
        int choice = 0;
        if (!last.changeLine)
            choice = dice.Range(0, static_cast<int>(last.neighbors.size()));
        else if (dice.Chance(kLaneChangeChance))
            choice = dice.Range(1, static_cast<int>(last.neighbors.size()));
        plan.emplace_back(static_cast<WaypointCar*>(last.neighbors[choice].Get()));
    }
}

void Autopilot::Advance(const Pose& pose) {
    while (!plan.empty()) {
        const WaypointCar& next = *plan.front();
        const Vec3 toNext = Flat(next.Position() - pose.position);
        const bool isBehind = Dot(toNext, Flat(next.Owner().Forward())) < 0 && Length(toNext) < kLostMetres;
        // A stop line is passed only on green, or the car would forget why it waits.
        const bool mustWait = next.intersection && next.currentColor != IntersectionColors::Green && !isBehind;
        // The last waypoint is where the car stops, unless it goes on to a bay.
        const bool isLast = plan.size() == 1 && goal != AutopilotGoal::roam && !offTheLane;
        if ((Length(toNext) > kPassingMetres && !isBehind) || mustWait || isLast)
            break;
        passedBefore = std::exchange(passed, plan.front());
        plan.pop_front();
    }
    if (IsLost(pose))
        PlanFrom(pose);
    ExtendRoam();
}

bool Autopilot::IsLost(const Pose& pose) const {
    if (plan.empty())
        return !offTheLane;
    const Vec2 at = ToPlan(pose.position), next = ToPlan(plan.front()->Position());
    return passed ? DistanceToSegment(at, ToPlan(passed->Position()), next) > kStrayedMetres
                  : Distance(at, next) > kFarthestLaneMetres;
}

void Autopilot::MeasureStraying(const Pose& pose) {
    if (!passed || plan.empty())
        return;
    const Vec2 at = ToPlan(pose.position);
    float off = DistanceToSegment(at, ToPlan(passed->Position()), ToPlan(plan.front()->Position()));
    // A waypoint counts as passed a little before the car reaches it, so the line before it counts too.
    if (passedBefore)
        off = std::min(off, DistanceToSegment(at, ToPlan(passedBefore->Position()), ToPlan(passed->Position())));
    widestOfTheLane = std::max(widestOfTheLane, off);
}

std::vector<Vec3> Autopilot::CourseAhead(const Pose& pose) const {
    std::vector<Vec3> course{pose.position};
    for (const Ref<WaypointCar>& waypoint : plan)
        course.push_back(waypoint->Position());
    if (offTheLane)
        course.push_back(*offTheLane);
    return course;
}

bool Autopilot::IsOffTheLane(const std::vector<Vec3>& course) const {
    return offTheLane && course.size() == 2;
}

float Autopilot::CourseLength(const std::vector<Vec3>& course) {
    float metres = 0;
    for (size_t i = 1; i < course.size(); ++i)
        metres += Distance(course[i - 1], course[i]);
    return metres;
}

float Autopilot::SpeedWanted(const Pose& pose, const std::vector<Vec3>& course) {
    float wanted = kCruiseMetresPerSecond;
    float along = 0;
    for (size_t i = 1; i < course.size(); ++i) {
        along += Distance(course[i - 1], course[i]);
        if (i + 1 < course.size())
            wanted = std::min(wanted, SpeedBefore(CornerSpeed(course[i - 1], course[i], course[i + 1]), along));
    }
    if (goal != AutopilotGoal::roam) {
        wanted = std::min(wanted, along > kStopShortMetres ? SpeedBefore(0, along - kStopShortMetres) : 0);
        if (IsOffTheLane(course))
            wanted = std::min(wanted, kOffTheLaneMetresPerSecond);
    }

    // Red and yellow lights at the stop lines ahead.
    along = 0;
    for (size_t i = 0; i < plan.size(); ++i) {
        along += Distance(i > 0 ? plan[i - 1]->Position() : pose.position, plan[i]->Position());
        const WaypointCar& line = *plan[i];
        if (!line.intersection || line.currentColor == IntersectionColors::Green)
            continue;
        const float room = along - kStopShortMetres;
        const bool canStop = room > 0 && pose.speed * pose.speed / (2 * room) < kHardestBraking;
        if (canStop || line.currentColor == IntersectionColors::Red)
            wanted = std::min(wanted, room > 0 ? SpeedBefore(0, room) - 1 : 0.0f);
        break;
    }
    // Whoever is in the way ahead: it keeps its distance as a driver does.
    const Vec3 eye = pose.position + kUp * kLookoutHeightMetres;
    const float range = pose.speed * pose.speed / (2 * kComfortableBraking) + kKeepBackMetres * 2;
    heldBy.clear();
    blocker = nullptr;
    if (const auto ahead = Physics::Raycast(eye, Flat(pose.forward), range, kTrafficMask); ahead && ahead->collider) {
        const Rigidbody* body = ahead->collider->AttachedRigidbody();
        GameObject& thing = body ? body->Owner() : ahead->collider->Owner();
        const float behind = SpeedBefore(0, ahead->distance - kKeepBackMetres) - 1;
        if (passingSeconds > 0 && passing == &thing) {
            wanted = std::min(wanted, kPassingMetresPerSecond);
        } else {
            if (behind < wanted) {
                heldBy = thing.Name();
                blocker = thing;
            }
            wanted = std::min(wanted, behind);
        }
    }
    return std::max(wanted, 0.0f);
}

float Autopilot::SteerWanted(const Pose& pose, const std::vector<Vec3>& course) const {
    const float lookAhead = Clamp(3 + 0.6f * std::abs(pose.speed), 5.0f, 14.0f);
    Vec3 aim = course.back();
    float left = lookAhead;
    for (size_t i = 1; i < course.size(); ++i) {
        const float length = Distance(course[i - 1], course[i]);
        if (length >= left) {
            aim = Lerp(course[i - 1], course[i], left / length);
            break;
        }
        left -= length;
    }
    // Going round something that stands in the lane.
    if (passingSeconds > 0)
        aim -= Normalized(Flat(TheCar().GetCarTransform().Right())) * kPassingSideMetres;
    const float bearing = SignedAngle(Flat(pose.forward), Flat(aim - pose.position), kUp) * kDegToRad;
    const float wheels = std::atan2(2 * kWheelbaseMetres * std::sin(bearing), lookAhead) * kRadToDeg;
    return Clamp(wheels / kFullLockDegrees, -1.0f, 1.0f);
}

bool Autopilot::Recover(const Pose& pose, float wanted) {
    const float dt = Time::DeltaTime();
    const bool isHeldUp = wanted > 2 && std::abs(pose.speed) < kStandingMetresPerSecond;
    heldUpSeconds = isHeldUp ? heldUpSeconds + dt : 0;
    longestHoldUp = std::max(longestHoldUp, heldUpSeconds);
    if (reversingSeconds > 0) {
        reversingSeconds -= dt;
        if (reversingSeconds <= 0) {
            if (!TheCar().GetDriveMode())
                Tap(kLeverKey);
            PlanFrom(pose);
        }
        return true;
    }
    if (passingSeconds > 0 && pose.speed > 0)
        passingSeconds -= dt;
    stuckSeconds = isHeldUp ? stuckSeconds + dt : 0;
    const bool isBlocked = blocker && std::abs(pose.speed) < kStandingMetresPerSecond;
    blockedSeconds = isBlocked ? blockedSeconds + dt : 0;
    if (blockedSeconds >= kBlockedSeconds) {
        passing = blocker;
        passingSeconds = kPassingSeconds;
    } else if (stuckSeconds < kStuckSeconds) {
        return false;
    }
    stuckSeconds = blockedSeconds = 0;
    reversingSeconds = kReversingSeconds;
    ++recoveries;
    if (TheCar().GetDriveMode())
        Tap(kLeverKey);
    return true;
}

bool Autopilot::Steer() {
    if (!tapped.empty())
        Input::Post(KeyEvent{std::exchange(tapped, {}), false});
    const Pose pose = CarPose();
    if (lastPosition)
        metres += Distance(*lastPosition, pose.position);
    lastPosition = pose.position;

    if (FollowTheGoal(pose)) {
        ReleaseAll();
        return true;
    }
    Advance(pose);
    MeasureStraying(pose);
    const std::vector<Vec3> course = CourseAhead(pose);
    const float wanted = SpeedWanted(pose, course);
    float steer = SteerWanted(pose, course);
    const bool arrived = goal != AutopilotGoal::roam && CourseLength(course) < kAtTheGoalMetres &&
                         std::abs(pose.speed) < kStandingMetresPerSecond;

    float speed = pose.speed;
    float target = wanted;
    if (Recover(pose, wanted)) {
        target = kOffTheLaneMetresPerSecond;
        // Backing out swings the nose the other way. Without a lever it can only try forwards at full lock.
        if (TheCar().GetDriveMode()) {
            steer = steer < 0 ? -1.0f : 1.0f;
        } else {
            steer = -steer;
            speed = -speed;
        }
    }
    WorkTheWheel(steer);
    const bool braking = speed > target + kBrakeMargin || (target < 0.01f && speed > 0.05f);
    Hold(kBrakeKey, braking);
    Hold(kThrottleKey, !braking && speed < target - kThrottleMargin && !arrived);
    return arrived;
}

void Autopilot::WorkTheWheel(float wanted) {
    const InputProperties* input = LevelManager::Instance()->CurrentInput();
    const float now = input ? input->steerPercent : 0;
    // What each choice makes of the steering in the next frame; the schemes differ in what letting go does.
    const float step = kTurnPerSecond * Time::DeltaTime();
    const float letGo = MoveTowards(now, 0, ReturnPerSecond() * Time::DeltaTime());
    const float left = std::max(now - step, -1.0f), right = std::min(now + step, 1.0f);
    const float best = std::min({std::abs(letGo - wanted), std::abs(left - wanted), std::abs(right - wanted)});
    Hold(kRightKey, best < std::abs(letGo - wanted) && best == std::abs(right - wanted));
    Hold(kLeftKey, best < std::abs(letGo - wanted) && best == std::abs(left - wanted) && !held[kRightKey]);
}

float Autopilot::ReturnPerSecond() const {
    switch (GameManager::Instance()->SettingsManager().SelectedInput()) {
        case InputOptions::Keyboard: return 0;
        case InputOptions::WheelLeft:
        case InputOptions::WheelRight: return kWheelReturnPerSecond;
        case InputOptions::TiltLeft:
        case InputOptions::TiltRight: return kTiltReturnPerSecond;
        case InputOptions::ArrowsLeft:
        case InputOptions::ArrowsRight: break;
    }
    return std::numeric_limits<float>::infinity();
}

void Autopilot::Hold(const std::string& key, bool down) {
    bool& isDown = held[key];
    if (isDown != down)
        Input::Post(KeyEvent{key, down});
    isDown = down;
}

void Autopilot::Tap(const std::string& key) {
    Hold(key, false);
    Input::Post(KeyEvent{key, true});
    tapped = key;
}

void Autopilot::ReleaseAll() {
    if (!tapped.empty())
        Input::Post(KeyEvent{std::exchange(tapped, {}), false});
    for (auto& [key, down] : held)
        if (std::exchange(down, false))
            Input::Post(KeyEvent{key, false});
}

} // namespace fc::drive
