#pragma once

#include "drive/LaneMap.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"

#include <deque>
#include <map>
#include <optional>

namespace fc {
class Car;
class PathManager;
struct MapObject;
} // namespace fc

namespace fc::drive {

/// Where the autopilot drives to: the routed or nearest pick-up, the ride's destination, the nearest station of a kind,
/// or anywhere for as long as it is given.
FC_ENUM(AutopilotGoal, client, destination, gas, service, wash, roam);

/// Drives the player's car as a player would: it holds and lets go of the keys of the driving controls, one frame at
/// a time, and never touches the car. It keeps to the lanes, slows for bends, waits at red lights, and backs out
/// when something holds it up.
class Autopilot {
public:
    /// Throws CommandError when there is no car, or nothing to drive to.
    Autopilot(AutopilotGoal goal, std::uint64_t seed);
    /// Lets go of every key.
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// Works the controls for the coming frame. True once the car stands at the goal; never when roaming. A client who
    /// stops waiting gives way to the nearest other one, and a changed destination is followed; throws CommandError
    /// when nothing is left to drive to.
    bool Steer();
    /// Lets go of every key; the next Steer takes them up again.
    void ReleaseAll();
    /// Whether it can go on from where it left off: the same goal, and the same car in the same level.
    bool CanGoOn(AutopilotGoal wanted) const;

    float Metres() const { return metres; }
    /// How often it had to back out of a place where it was stuck.
    int Recoveries() const { return recoveries; }
    /// The longest time it has stood still where it meant to drive on, backing out included; waits at red lights
    /// do not count. Takes itself back to 0.
    float TakeLongestHoldUp() { return std::exchange(longestHoldUp, 0.0f); }
    /// The farthest it has strayed from the line between two waypoints, in metres. Takes itself back to 0.
    float TakeWidestOfTheLane() { return std::exchange(widestOfTheLane, 0.0f); }
    /// What it waits behind now: the name of the vehicle or person in the way, or empty.
    const std::string& HeldBy() const { return heldBy; }
    /// The client or destination it drives to; nothing for a station or a roam.
    std::optional<Vec3> AimedAt() const { return aimedAt; }

private:
    struct Pose {
        Vec3 position, forward;
        /// Metres a second along `forward`; negative when rolling back.
        float speed;
    };

    /// Picks where the lanes end; nothing for a roam. Throws CommandError when nothing of the goal can be reached.
    void Aim(const PathManager& map, WaypointCar& first);
    /// Aims afresh when the client or destination aimed at is no longer what the goal means. True when the ride has
    /// moved on without it: the game took the car as stopped at the client or the destination.
    bool FollowTheGoal(const Pose& pose);
    /// The clients who wait and whom the route leads to, or the destination: the places that the goal may mean now.
    std::vector<Vec3> GoalPlaces(const PathManager& map) const;
    /// The station that the quickest way leads to.
    void AimAtStation(const std::vector<MapObject>& stations, WaypointCar& first);
    Car& TheCar() const;
    Pose CarPose() const;
    /// False when no lane is near, or none leads to the goal.
    bool PlanFrom(const Pose& pose);
    void ExtendRoam();
    void Advance(const Pose& pose);
    bool IsLost(const Pose& pose) const;
    void MeasureStraying(const Pose& pose);
    /// From the car along the lanes, or straight to the bay for the last stretch to a station.
    std::vector<Vec3> CourseAhead(const Pose& pose) const;
    bool IsOffTheLane(const std::vector<Vec3>& course) const;
    static float CourseLength(const std::vector<Vec3>& course);
    float SpeedWanted(const Pose& pose, const std::vector<Vec3>& course);
    float SteerWanted(const Pose& pose, const std::vector<Vec3>& course) const;
    /// Backs out when it has stood too long where it meant to go on, or behind something that stays in the way.
    bool Recover(const Pose& pose, float wanted);

    /// Holds the turn key, if any, that brings the steering nearest to the wanted share of full lock.
    void WorkTheWheel(float wanted);
    float ReturnPerSecond() const;
    void Hold(const std::string& key, bool held);
    void Tap(const std::string& key);

    AutopilotGoal goal;
    Rng dice;
    LaneMap lanes;
    Ref<Car> car;
    /// The waypoints still to be passed, nearest first.
    std::deque<Ref<WaypointCar>> plan;
    /// The last two waypoints passed, to tell how far the car keeps from its lane.
    Ref<WaypointCar> passed, passedBefore;
    /// Where the lanes end for a goal, and the place beside them to drive on to, for a station.
    Ref<WaypointCar> lastWaypoint;
    std::optional<Vec3> offTheLane;
    /// The client or destination aimed at; another ride's is another goal.
    std::optional<Vec3> aimedAt;
    float secondsToLookAgain = 0;

    std::map<std::string, bool> held;
    std::string tapped;
    std::optional<Vec3> lastPosition;
    float metres = 0;

    float stuckSeconds = 0;
    float reversingSeconds = 0;
    int recoveries = 0;
    float heldUpSeconds = 0, longestHoldUp = 0;
    std::string heldBy;
    /// What stands in the way this frame, how long it has, and the one being gone round.
    Ref<GameObject> blocker, passing;
    float blockedSeconds = 0, passingSeconds = 0;
    float widestOfTheLane = 0;
};

} // namespace fc::drive
