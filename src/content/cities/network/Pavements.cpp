/*
 * Lays the walkers' waypoints in three passes that share one table of the pavement ends beside
 * each arm. The corners come first and fill the table, then both sides of each street are strung
 * between its entries, and the crossings of signalled junctions are hooked on last. The tiles have
 * to exist already, because the waypoints are hung on them, and so do the intersections, because
 * the crossing ends are registered with their approaches.
 */
#include "content/cities/network/Pavements.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/signals/Intersection.h"

namespace fc::content::network {
namespace {

constexpr float kCrossingWaitInsetMetres = 0.7f;
/// The walking line leaves its course this far either side of a client point.
constexpr float kClientBayMetres = 4.0f;

/// The walking line beside the mouth of an arm, looking away from the junction.
struct ArmPavements {
    WaypointPeople* left;
    WaypointPeople* right;
};

WaypointPeople& AddWaypoint(const RoadTile& tile, const char* name, Vec2 position, Vec2 facing) {
    return Place(*tile.peopleWaypointHolder, name, position, facing, kKerbHeightMetres).AddComponent<WaypointPeople>();
}

/// In line with the arm's crossing; `side` is 1 on the right and -1 on the left.
Vec2 BesideCrossing(const Junction& junction, const JunctionArm& arm, float side, float inset) {
    // Half the crossing's width past the mouth is its middle line. With a half width of 6 and an
    // inset of 0.7, the right end is 6.7 m from the centre line and the left end is at -6.7.
    return junction.Point(arm, arm.mouth + kCrossingWidthMetres / 2, side * (arm.halfWidth + inset));
}

std::vector<ArmPavements> BuildCorners(const Junction& junction, const RoadTile& tile) {
    // One entry for each arm in the junction's own order, so that an arm's index also finds its
    // pavements.
    std::vector<ArmPavements> arms;
    for (const JunctionArm& arm : junction.arms) {
        const auto add = [&](float side) {
            return &AddWaypoint(tile, "Pavement", BesideCrossing(junction, arm, side, kWalkLineInsetMetres),
                                arm.direction);
        };
        arms.push_back({add(-1), add(1)});
    }
    for (size_t i = 0; i < arms.size(); ++i) {
        // Corner i lies between the left of arm i and the right of the next arm. The modulo closes
        // the ring: with four arms, corner 3 leads back to arm 0.
        const JunctionCorner& corner = junction.corners[i];
        const size_t middle = corner.kerb.size() / 2;
        // One index serves both lines, so the building line needs a point there too.
        const Vec2 position = Lerp(corner.kerb[middle], corner.buildingLine[middle], 0.5f);
        WaypointPeople& apex = AddWaypoint(tile, "Corner", position, junction.arms[i].direction);
        LinkBothWays(*arms[i].left, apex);
        LinkBothWays(apex, *arms[(i + 1) % arms.size()].right);
    }
    return arms;
}

// Strings the pavement on the right of one carriageway, with three waypoints to a tile. A street
// without tiles gets a direct link between its ends.
void BuildAlong(const Carriageway& way, const std::vector<Ref<RoadTile>>& tiles, WaypointPeople& from,
                WaypointPeople& to) {
    const float kerb = way.street.profile.HalfWidth();
    WaypointPeople* previous = &from;
    // The exchange hands out the old end of the chain and makes `next` the new one.
    const auto append = [&](WaypointPeople& next) { LinkBothWays(*std::exchange(previous, &next), next); };
    for (int passed = 0; passed < way.TileCount(); ++passed) {
        const RoadTile& tile = *tiles[way.TileIndex(passed)];
        const float centre = way.TileCentre(passed);
        const auto onWalkingLine = [&](float along) { return way.Point(along, kerb + kWalkLineInsetMetres); };
        append(AddWaypoint(tile, "Pavement", onWalkingLine(centre - kClientBayMetres), -way.Direction()));
        // ChooseDestinations looks up Client_Up by this name. The point faces the roadway.
        append(AddWaypoint(tile, way.forwards ? "Client_Up" : "Client_Down",
                           way.Point(centre, kerb + kClientInsetMetres), -RightOf(way.Direction())));
        append(AddWaypoint(tile, "Pavement", onWalkingLine(centre + kClientBayMetres), way.Direction()));
    }
    append(to);
}

void BuildCrossing(const Junction& junction, const JunctionArm& arm, const RoadTile& tile, ArmPavements pavements,
                   IntersectionRoad& road) {
    const auto addEnd = [&](float side) -> WaypointPeople& {
        WaypointPeople& end =
            AddWaypoint(tile, "Crossing", BesideCrossing(junction, arm, side, kCrossingWaitInsetMetres),
                        RightOf(arm.direction) * -side);
        end.intersection = end.crossRoad = true;
        road.peopleIntersectionWaypoints.emplace_back(end);
        return end;
    };
    WaypointPeople& left = addEnd(-1);
    WaypointPeople& right = addEnd(1);
    // By now the pavement beside an arm has its corner and its street as neighbours, so the
    // crossing becomes the third.
    LinkBothWays(left, right);
    LinkBothWays(left, *pavements.left);
    LinkBothWays(right, *pavements.right);
}

} // namespace

void BuildPavements(const CityPlan& plan, const CityObjects& objects) {
    std::vector<std::vector<ArmPavements>> mouths;
    for (size_t i = 0; i < plan.junctions.size(); ++i)
        mouths.push_back(BuildCorners(plan.junctions[i], *objects.junctionTiles[i]));

    for (int street = 0; street < std::ssize(plan.streets); ++street) {
        // The street has to be among the arms of both its junctions, since the index goes straight
        // into the table.
        const auto mouthAt = [&](int junction) { return mouths[junction][ArmOf(plan.junctions[junction], street)]; };
        for (const bool forwards : {true, false}) {
            const Carriageway way{plan.streets[street], forwards};
            // An arm looks away from its junction. Traffic leaves the junction behind along the
            // arm, on whose right the pavement lies, but meets the junction ahead against the arm,
            // so there the same pavement is on the left.
            BuildAlong(way, objects.streetTiles[street], *mouthAt(way.JunctionBehind()).right,
                       *mouthAt(way.JunctionAhead()).left);
        }
    }

    // Last, because a walker looks at no neighbour after a crossing: with the crossing first, all would take it.
    for (size_t i = 0; i < plan.junctions.size(); ++i) {
        const Junction& junction = plan.junctions[i];
        // Without signals the loop ends at once, so the junction's empty entry in `intersections`
        // is not touched.
        for (size_t arm = 0; junction.signalled && arm < junction.arms.size(); ++arm) {
            BuildCrossing(junction, junction.arms[arm], *objects.junctionTiles[i], mouths[i][arm],
                          objects.intersections[i]->intersectionRoads[arm]);
        }
    }
}

} // namespace fc::content::network
