#include "drive/LaneMap.h"

#include "game/city/roads/RoadTile.h"

#include <limits>
#include <queue>
#include <unordered_map>

namespace fc::drive {
namespace {

/// Farther from every lane than this, a car is off the road.
constexpr float kFarthestLaneMetres = 45;
/// A waypoint behind the car costs as much as one this much farther ahead ...
constexpr float kBehindPenaltyMetres = 45;
/// ... and one that faces across its way up to twice this much.
constexpr float kAcrossPenaltyMetres = 30;
/// What waiting at a signal is worth in metres driven: about half a cycle of the lights at town speed.
constexpr float kStopLineMetres = 150;
/// The waypoints on the straight part of a street; the others lie in junctions.
constexpr std::string_view kStreetWaypointName = "Lane";
/// From the first of these to the next waypoint a lane runs straight along a street: out of one junction, along the
/// street and up to the approach of the next.
constexpr std::string_view kAlongTheStreetNames[] = {"Entry", "Lane", "Approach"};

bool IsVehicleLane(const WaypointCar& waypoint) {
    const GameObject* holder = waypoint.Owner().Parent();
    const RoadTile* tile = holder && holder->Parent() ? holder->Parent()->GetComponent<RoadTile>() : nullptr;
    return tile && tile->carWaypointsHolder == holder;
}

} // namespace

LaneMap LaneMap::OfScene() {
    LaneMap map;
    for (WaypointCar* waypoint : GameObject::FindComponents<WaypointCar>())
        if (IsVehicleLane(*waypoint))
            map.lanes.emplace_back(waypoint);
    for (const Ref<WaypointCar>& waypoint : map.lanes)
        for (const Ref<Waypoint>& link : waypoint->neighbors)
            map.entered.insert(link.Get());
    return map;
}

WaypointCar* LaneMap::Ahead(Vec3 position, Vec3 forward) const {
    WaypointCar* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    const Vec3 heading = Normalized(Flat(forward));
    for (const Ref<WaypointCar>& waypoint : lanes) {
        if (!waypoint)
            continue;
        const Vec3 offset = Flat(waypoint->Position() - position);
        const float distance = Length(offset);
        if (distance > kFarthestLaneMetres)
            continue;
        const float alignment = Dot(Flat(waypoint->Owner().Forward()), heading);
        const float cost =
            distance + (Dot(offset, heading) > 0 ? 0 : kBehindPenaltyMetres) + kAcrossPenaltyMetres * (1 - alignment);
        if (cost < bestCost) {
            bestCost = cost;
            best = waypoint;
        }
    }
    return best;
}

WaypointCar* LaneMap::KerbsideNear(Vec3 place) const {
    WaypointCar* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<WaypointCar>& waypoint : lanes) {
        if (!waypoint || waypoint->Owner().Name() != kStreetWaypointName)
            continue;
        const float distance = Distance(Flat(waypoint->Position()), Flat(place));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = waypoint;
        }
    }
    return best;
}

WaypointCar* LaneMap::KerbsideBefore(Vec3 place, Vec3& abreast) const {
    constexpr float kFarthestAcrossMetres = 9;
    WaypointCar* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Ref<WaypointCar>& waypoint : lanes) {
        // Along the street, from where a car leaves one junction to where it nears the next; the first link stays in
        // the lane.
        if (!waypoint || waypoint->neighbors.empty() || !entered.contains(waypoint.Get()) ||
            !std::ranges::count(kAlongTheStreetNames, waypoint->Owner().Name()))
            continue;
        const Vec3 from = Flat(waypoint->Position()), to = Flat(waypoint->neighbors.front()->Position());
        const float length = Distance(from, to);
        if (length < 0.01f)
            continue;
        const Vec3 forward = (to - from) / length;
        const Vec3 offset = Flat(place) - from;
        const float along = Dot(offset, forward);
        const float across = Length(offset - forward * along);
        if (along < 0 || along > length || across > kFarthestAcrossMetres)
            continue;
        // Nearest the kerb first, and then the shortest crawl.
        const float cost = across * 4 + along;
        if (cost < bestCost) {
            bestCost = cost;
            best = waypoint;
            abreast = Lerp(waypoint->Position(), waypoint->neighbors.front()->Position(), along / length);
        }
    }
    return best;
}

LaneMap::Way LaneMap::Route(WaypointCar* from, WaypointCar* to) {
    struct Reached {
        float metres;
        WaypointCar* previous;
    };
    std::unordered_map<const WaypointCar*, Reached> reached{{from, {0, nullptr}}};
    using Open = std::pair<float, WaypointCar*>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    open.emplace(0, from);
    while (!open.empty()) {
        const auto [metres, current] = open.top();
        open.pop();
        if (current == to)
            break;
        if (metres > reached.at(current).metres)
            continue;
        for (const Ref<Waypoint>& link : current->neighbors) {
            auto* next = static_cast<WaypointCar*>(link.Get());
            const float total =
                metres + Distance(current->Position(), next->Position()) + (next->intersection ? kStopLineMetres : 0);
            const auto [entry, isNew] = reached.try_emplace(next, Reached{total, current});
            if (isNew || total < entry->second.metres) {
                entry->second = {total, current};
                open.emplace(total, next);
            }
        }
    }
    Way way;
    if (!reached.contains(to) || to == from)
        return way;
    way.cost = reached.at(to).metres;
    for (WaypointCar* step = to; step != from; step = reached.at(step).previous)
        way.waypoints.push_back(step);
    std::ranges::reverse(way.waypoints);
    return way;
}

} // namespace fc::drive
