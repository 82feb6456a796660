/*
 * Lays the waypoints that traffic follows and links each to those that may come after it. A
 * LaneBuilder serves one kind of user: it first lays rows of waypoints along both carriageways of
 * each street, from an entry past one junction to the stop line of the next, and notes the end
 * rows by junction and arm. It then joins stop lines to entries across the junctions, with curves
 * where lanes bend. Tiles and intersections must exist already, since waypoints hang on the tiles
 * and stop lines are listed with the signals.
 */
#include "content/cities/network/Lanes.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/signals/Intersection.h"

namespace fc::content::network {
namespace {

/// A vehicle asks for its next waypoint within 3 m of this one.
constexpr float kClosestWaypointsMetres = 3.5f;
// Measured along the street from the mouth of the junction behind.
constexpr float kEntryPastMouthMetres = 4.0f;
/// A vehicle that heads for a stop line pays no heed to a queue, so only the first in line may be heading for it.
constexpr float kApproachMetres = 6.0f;
// Rows closer together than this are linked lane to lane only, as a change of lane would be too
// abrupt.
constexpr float kShortestLaneChangeMetres = 22.0f;

// Turns of up to this angle to either side are open to every lane and need no blinker.
constexpr float kStraightOnDegrees = 30.0f;
// Sharper exits would nearly double back, so they are left out, except at a bend with only two
// arms.
constexpr float kSharpestTurnDegrees = 130.0f;
constexpr float kSlightestCurveDegrees = 4.0f;
// Positions along the curve from its start, 0, to its end, 1.
constexpr float kCurveSamples[] = {0.0f, 0.34f, 0.67f, 1.0f};
/// How far before its corner a square right turn may start without cutting across the kerb.
constexpr float kRightTurnMetres = 10.0f;
constexpr float kBicycleToKerbMetres = 1.3f;

/// One waypoint for each lane across a carriageway, from the kerb inwards.
using Row = std::vector<WaypointCar*>;

/// Both ends of the lanes of one arm of a junction.
struct ArmLanes {
    // Arriving holds the stop line waypoints and leaving the entry waypoints. Both stay empty
    // until BuildCarriageway has run for the arm's street, and the pointers do not own the
    // waypoints.
    Row arriving, leaving;
};

/// A way out of a junction.
struct Exit {
    int arm;
    /// Degrees; positive to the right.
    float turn;
};

/// A lane where it meets a junction's surface.
struct LaneEnd {
    Vec2 position, direction;
    /// How far into the junction the kerb on its right still runs beside it; negative for a lane that leaves.
    float kerbLength;

    // The point level with the end of the kerb. For a leaving lane the negative length steps back
    // into the junction.
    Vec2 InTheOpen() const { return position + direction * kerbLength; }
};

// Projects the middle of the corner's building line onto the lane's direction. That point lies
// ahead of an arriving lane and behind a leaving one, which gives the length its sign.
LaneEnd EndOfLane(Vec2 position, Vec2 direction, const JunctionCorner& onTheRight) {
    return {position, direction,
            Dot(onTheRight.buildingLine[onTheRight.buildingLine.size() / 2] - position, direction)};
}

// Gives the points between two lane ends, or none where a direct link will do. The curve is pulled
// towards the spot where the two lanes' lines cross and starts and ends equally far from it.
std::vector<Vec2> CurveThrough(const LaneEnd& in, const LaneEnd& out) {
    const float turn = TurnDegrees(in.direction, out.direction);
    const std::optional<Vec2> corner = IntersectLines(in.position, in.direction, out.position, out.direction);
    // The shorter of the two distances to the crossing limits the curve, so it cannot begin before
    // the arriving lane's end or finish past the leaving lane's start. Parallel lanes have no
    // crossing and get 0.
    float room =
        corner ? std::min(Dot(*corner - in.position, in.direction), Dot(out.position - *corner, out.direction)) : 0;
    if (room <= 1 || std::abs(turn) < kSlightestCurveDegrees) {
        // For a nearly straight way, a sideways offset above half a metre is crossed between the
        // two kerb ends, where no corner is in the way.
        const bool shiftsSideways = std::abs(Cross(in.direction, out.position - in.position)) > 0.5f;
        return shiftsSideways ? std::vector{in.InTheOpen(), out.InTheOpen()} : std::vector<Vec2>{};
    }
    // Keeps right turns close to the corner: 10 m before it at 90 degrees, but about 17.3 m at
    // 120, since tan 60° is 1.73. Left turns use all the room there is.
    if (turn > 0)
        room = std::min(room, kRightTurnMetres * std::max(1.0f, std::tan(turn / 2 * kDegToRad)));
    std::vector<Vec2> curve;
    for (const float t : kCurveSamples)
        curve.push_back(CurvePoint(*corner - in.direction * room, *corner, *corner + out.direction * room, t));
    return curve;
}

// Follows the corner's kerb at a fixed distance on the road side, in the order in which the plan
// lists its points.
std::vector<Vec2> AlongTheKerb(const JunctionCorner& corner) {
    std::vector<Vec2> line;
    for (size_t i = 0; i < corner.kerb.size(); ++i)
        line.push_back(corner.kerb[i] + Normalized(corner.kerb[i] - corner.buildingLine[i]) * kBicycleToKerbMetres);
    return line;
}

class LaneBuilder {
public:
    LaneBuilder(const CityPlan& plan, const CityObjects& objects, LaneUser user)
        : plan(plan), objects(objects), bicycles(user == LaneUser::Bicycles) {
        for (const Junction& junction : plan.junctions)
            armLanes.emplace_back(junction.arms.size());
    }

    // All streets come before any turn, because a turn needs the arriving row of one arm and the
    // leaving row of another.
    void Build() {
        for (int street = 0; street < std::ssize(plan.streets); ++street) {
            BuildCarriageway(street, true);
            BuildCarriageway(street, false);
        }
        for (int junction = 0; junction < std::ssize(plan.junctions); ++junction) {
            for (int arm = 0; arm < std::ssize(plan.junctions[junction].arms); ++arm)
                BuildTurnsFrom(junction, arm);
        }
    }

private:
    // Bicycles have a single lane each way, at the shoulder, however many lanes the street has.
    int LaneCount(const Street& street) const { return bicycles ? 1 : street.profile.lanesEachWay; }
    float Offset(const Street& street, int lane) const {
        return bicycles ? street.profile.ShoulderOffset() : street.profile.LaneOffset(lane);
    }

    WaypointCar& AddWaypoint(const RoadTile& tile, const char* name, Vec2 position, Vec2 direction) const {
        GameObject& holder = bicycles ? *tile.bikeWaypointsHolder : *tile.carWaypointsHolder;
        return Place(holder, name, position, direction).AddComponent<WaypointCar>();
    }

    Row AddRow(const RoadTile& tile, const char* name, const Carriageway& way, float along) const {
        Row row;
        for (int lane = 0; lane < LaneCount(way.street); ++lane)
            row.push_back(&AddWaypoint(tile, name, way.Point(along, Offset(way.street, lane)), way.Direction()));
        return row;
    }

    // The lane straight ahead is always the first neighbour; the lanes beside it follow where a
    // change is allowed. In a row of two, lane 0 then leads to 0 and 1, and lane 1 to 1 and 0.
    // Both rows must have the same number of lanes.
    static void LinkRows(const Row& from, const Row& to) {
        const bool mayChange =
            from.size() > 1 && Distance(from[0]->Position(), to[0]->Position()) > kShortestLaneChangeMetres;
        for (size_t lane = 0; lane < from.size(); ++lane) {
            from[lane]->neighbors.emplace_back(to[lane]);
            from[lane]->changeLine = mayChange;
            if (mayChange && lane > 0)
                from[lane]->neighbors.emplace_back(to[lane - 1]);
            if (mayChange && lane + 1 < to.size())
                from[lane]->neighbors.emplace_back(to[lane + 1]);
        }
    }

    // Rows are laid in the direction of travel. The end rows hang on the junctions' tiles and
    // those between on the street's tiles.
    void BuildCarriageway(int street, bool forwards) {
        const Carriageway way{plan.streets[street], forwards};
        const int behind = way.JunctionBehind(), ahead = way.JunctionAhead();
        const float entry = way.Begin() + kEntryPastMouthMetres;
        const float stop = way.End() - kStopLineSetbackMetres;
        const float approach = stop - kApproachMetres;

        std::vector<Row> rows{AddRow(*objects.junctionTiles[behind], "Entry", way, entry)};
        for (int passed = 0; passed < way.TileCount(); ++passed) {
            // Spreads the rows evenly between entry and approach, whatever the tiles' centres:
            // three tiles give shares of 0.25, 0.5 and 0.75, so 24, 44 and 64 m between 4 and 84.
            const float share = static_cast<float>(passed + 1) / static_cast<float>(way.TileCount() + 1);
            rows.push_back(
                AddRow(*objects.streetTiles[street][way.TileIndex(passed)], "Lane", way, Lerp(entry, approach, share)));
        }
        rows.push_back(AddRow(*objects.junctionTiles[ahead], "Approach", way, approach));
        // Only 6 m past the approach, so this link never allows a change of lane: vehicles have
        // chosen their lane by then.
        rows.push_back(AddRow(*objects.junctionTiles[ahead], "Stop_OneWay", way, stop));
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            LinkRows(rows[i], rows[i + 1]);

        // A turn ends at an entry, so the blinker goes off here.
        for (WaypointCar* waypoint : rows.front())
            waypoint->stopBlinking = true;
        const int arm = ArmOf(plan.junctions[ahead], street);
        armLanes[behind][ArmOf(plan.junctions[behind], street)].leaving = rows.front();
        armLanes[ahead][arm].arriving = rows.back();
        // Null at a junction without signals. The road is picked by arm index, so the
        // intersection's roads must follow the order of the arms.
        if (Intersection* intersection = objects.intersections[ahead]) {
            for (WaypointCar* waypoint : rows.back()) {
                waypoint->intersection = true;
                intersection->intersectionRoads[arm].intersectionWeypoints.emplace_back(waypoint);
            }
        }
    }

    // Measures each turn from the direction of travel into the junction, which is opposite to the
    // arm's own. For someone arriving from the south, the east arm is at +90, the north at 0 and
    // the west at -90.
    static std::vector<Exit> ExitsFrom(const Junction& junction, int arm) {
        std::vector<Exit> exits;
        const bool isBend = junction.arms.size() == 2;
        for (int other = 0; other < std::ssize(junction.arms); ++other) {
            const float turn = TurnDegrees(-junction.arms[arm].direction, junction.arms[other].direction);
            // Following a bend counts as going straight on: every lane does it, and nobody signals.
            if (other != arm && (isBend || std::abs(turn) <= kSharpestTurnDegrees))
                exits.push_back({other, isBend ? 0 : turn});
        }
        return exits;
    }

    /// Right turns start from the kerb lane and left turns from the innermost; bicycles turn left only at a T.
    bool MayTake(const Exit& exit, int lane, int laneCount, bool roadGoesOn) const {
        if (exit.turn > kStraightOnDegrees)
            return lane == 0;
        // Left turns are also closed to bicycles wherever some exit goes straight on.
        return exit.turn >= -kStraightOnDegrees || (lane == laneCount - 1 && !(bicycles && roadGoesOn));
    }

    void BuildTurnsFrom(int junction, int arm) const {
        const std::vector<Exit> exits = ExitsFrom(plan.junctions[junction], arm);
        const auto laneCount = static_cast<int>(armLanes[junction][arm].arriving.size());
        const bool roadGoesOn =
            std::ranges::any_of(exits, [](const Exit& exit) { return std::abs(exit.turn) <= kStraightOnDegrees; });
        for (int lane = 0; lane < laneCount; ++lane) {
            const auto mayTake = [&](const Exit& exit) { return MayTake(exit, lane, laneCount, roadGoesOn); };
            // A lane without a permitted exit gets all of them, so that it does not end at the
            // stop line. At a T with only left and right, the middle lane of three may go both
            // ways.
            const bool isCornered = std::ranges::none_of(exits, mayTake);
            for (const Exit& exit : exits) {
                if (isCornered || mayTake(exit))
                    BuildTurn(junction, arm, lane, exit);
            }
        }
    }

    void BuildTurn(int index, int arm, int lane, const Exit& exit) const {
        const Junction& junction = plan.junctions[index];
        const JunctionArm& from = junction.arms[arm];
        const JunctionArm& to = junction.arms[exit.arm];
        const Row& leaving = armLanes[index][exit.arm].leaving;
        const int innermost = static_cast<int>(leaving.size()) - 1;
        // Left turns end in the innermost lane; otherwise the lane is kept as far as the new
        // street has it, so lane 2 enters a street of two lanes in lane 1.
        const int nextLane = exit.turn < -kStraightOnDegrees ? innermost : std::min(lane, innermost);
        // The arm points away from the junction, so an arriving lane lies on its left, hence the
        // negative offset and the reversed direction.
        const LaneEnd in = EndOfLane(junction.Point(from, from.mouth, -Offset(plan.streets[from.street], lane)),
                                     -from.direction, junction.corners[arm]);
        const LaneEnd out =
            EndOfLane(junction.Point(to, to.mouth, Offset(plan.streets[to.street], nextLane)), to.direction,
                      junction.corners[(exit.arm + junction.arms.size() - 1) % junction.arms.size()]);

        // The next arm in order is the first to the right, and corner `arm` lies between the two,
        // so a bicycle can keep to that kerb.
        const bool followsKerb = bicycles && exit.arm == (arm + 1) % std::ssize(junction.arms);
        WaypointCar& stop = *armLanes[index][arm].arriving[lane];
        Connect(stop, followsKerb ? AlongTheKerb(junction.corners[arm]) : CurveThrough(in, out), *leaving[nextLane],
                *objects.junctionTiles[index]);
        if (std::abs(exit.turn) > kStraightOnDegrees) {
            stop.requireBlinking = true;
            // Must follow Connect: the last neighbour is then the first waypoint of this very
            // turn. Earlier neighbours of the stop line belong to other exits.
            static_cast<WaypointCar&>(*stop.neighbors.back()).startBlinking =
                exit.turn > 0 ? BlinkingType::RightBlinker : BlinkingType::LeftBlinker;
        }
    }

    void Connect(WaypointCar& from, const std::vector<Vec2>& line, WaypointCar& to, const RoadTile& tile) const {
        std::vector<Vec2> kept{ToPlan(from.Position())};
        for (const Vec2& point : line) {
            // Drops points too close to the last one kept or to the destination. With the start at
            // 0 and the end at 20 m, a point at 2 m goes and one at 5 m stays.
            if (std::min(Distance(kept.back(), point), Distance(point, ToPlan(to.Position()))) >=
                kClosestWaypointsMetres)
                kept.push_back(point);
        }
        kept.push_back(ToPlan(to.Position()));

        WaypointCar* previous = &from;
        for (size_t i = 1; i + 1 < kept.size(); ++i) {
            // Each waypoint faces the next point kept. The two ends exist already, so only the
            // points between them are made.
            WaypointCar& next = AddWaypoint(tile, "Turn_OneWay", kept[i], kept[i + 1] - kept[i]);
            std::exchange(previous, &next)->neighbors.emplace_back(next);
        }
        // With no points between, this links the stop line straight to the entry.
        previous->neighbors.emplace_back(to);
    }

    const CityPlan& plan;
    const CityObjects& objects;
    const bool bicycles;
    /// By junction and arm.
    std::vector<std::vector<ArmLanes>> armLanes;
};

} // namespace

// The builder is needed only while it runs: the waypoints and links stay in the scene.
void BuildLanes(const CityPlan& plan, const CityObjects& objects, LaneUser user) {
    LaneBuilder(plan, objects, user).Build();
}

} // namespace fc::content::network
