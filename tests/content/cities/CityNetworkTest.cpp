/*
 * Checks, once for each city, that cars, bicycles, pedestrians and the game's managers can use the
 * road network laid from the plan. The fixture builds the network anew for every test and gathers
 * its tiles, from which the tests collect the waypoints of one kind. Waypoints are turned into
 * graphs to prove that places can be reached, and rays cast at the colliders tell roadway,
 * pavement, walls and signal triggers apart. Later tests hold the plan's lamps, props and sounds
 * against its streets and junctions, and the last adds the street meshes to try the reflections of
 * rain.
 */
#include "content/cities/network/CityNetwork.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/plan/PlanGeometry.h"
#include "content/cities/streets/Streets.h"
#include "content/weather/Weather.h"
#include "engine/core/Fault.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/scene/Template.h"
#include "game/city/roads/PossibleDestinations.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/routes/PathManager.h"
#include "game/city/routes/Pathfinding.h"
#include "game/city/signals/Intersection.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"
#include "game/city/weather/ReflectionManager.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace fc::content {
namespace {

/// A pick-up marker stands where the client waits and reaches this far towards the road.
constexpr float kPickUpReachMetres = 5.5f;

using Graph = std::unordered_map<const Waypoint*, std::vector<const Waypoint*>>;

std::string Where(Vec3 point) {
    return fmt::format("at {:.0f}, {:.0f}", point.x, point.z);
}

std::string Where(const Component& component) {
    return component.Owner().Name() + " " + Where(component.Owner().Position());
}

// Takes tiles as well as car or pedestrian waypoints. Reversed, a link from A to B is stored as B
// to A, so a search from one waypoint finds all those that can get to it.
template <class T>
Graph GraphOf(const std::vector<T*>& waypoints, bool reversed = false) {
    Graph graph;
    for (const Waypoint* from : waypoints) {
        // Creates an entry even for a waypoint without neighbours; StepsFrom looks each one up
        // with at(), which throws on a missing key.
        graph[from];
        for (const Waypoint* to : from->neighbors)
            graph[reversed ? to : from].push_back(reversed ? from : to);
    }
    return graph;
}

/// How many links away each reachable waypoint is.
std::unordered_map<const Waypoint*, int> StepsFrom(const Graph& graph, const Waypoint* start) {
    std::unordered_map<const Waypoint*, int> steps{{start, 0}};
    for (std::deque<const Waypoint*> open{start}; !open.empty(); open.pop_front()) {
        for (const Waypoint* next : graph.at(open.front())) {
            // The search goes outwards in rings and emplace leaves an existing entry alone, so the
            // first count stays and is the shortest. With links A to B, B to C and A to C, C gets
            // 1 and not 2. Each waypoint is queued once, which ends the search on loops.
            if (steps.emplace(next, steps.at(open.front()) + 1).second)
                open.push_back(next);
        }
    }
    return steps;
}

/// The length of every walk of so many steps that does not turn back.
std::vector<float> WalkLengths(const Waypoint* from, const Waypoint* behind, int steps) {
    // One walk of length zero, not an empty list: empty means that there is no walk at all, and
    // the caller would then add nothing for this branch.
    if (steps == 0)
        return {0};
    std::vector<float> lengths;
    for (const Waypoint* next : from->neighbors) {
        // Turning back gives no walks, and a dead end before the last step gives none either. The
        // first call passes null as the waypoint behind, so no direction is barred. On a grid with
        // four ways at each tile, three steps make 4 x 3 x 3 = 36 walks.
        for (const float rest : next == behind ? std::vector<float>{} : WalkLengths(next, from, steps - 1))
            lengths.push_back(Distance(from->Position(), next->Position()) + rest);
    }
    return lengths;
}

/// Minus one where there is no ground.
float GroundHeight(Vec3 point) {
    // The ray goes from above the ground to below it and stops at the first road-layer surface, so
    // where a pavement lies over a roadway the pavement is found.
    const auto hit = Physics::Linecast(Flat(point) + kUp, Flat(point) - kUp, MaskOf(GameLayers::roadLayer));
    return hit ? hit->point.y : -1;
}

class CityNetworkTest : public EngineTest, public testing::WithParamInterface<GameCities> {
protected:
    // The tiles are looked up in the scene, so they are gathered after the network has been built.
    CityNetworkTest() : plan(GetCityPlan(EnumName(GetParam()))) {
        BuildTogether([this] { objects = BuildCityNetwork(plan); });
        tiles = GameObject::FindComponents<WaypointTile>();
    }

    // The argument is a pointer to a member of RoadTile and picks the holder to search: that of
    // the cars, the bicycles or the pedestrians.
    template <class T>
    std::vector<T*> Under(Ref<GameObject> RoadTile::*holder) const {
        std::vector<T*> all;
        for (const WaypointTile* tile : tiles) {
            const std::vector<T*> own = (tile->Owner().Require<RoadTile>().*holder)->GetComponentsInChildren<T>();
            // An empty holder is accepted in a plan without bicycle lanes; elsewhere each tile
            // needs at least one waypoint of the kind. This is an EXPECT because a fatal ASSERT
            // cannot be used in a function that returns a value.
            EXPECT_TRUE(!own.empty() || !plan.bicycleLanes) << Where(*tile);
            all.insert(all.end(), own.begin(), own.end());
        }
        return all;
    }

    /// No dead ends and no closed loops: from anywhere one can get to the first street, and from there to every tile.
    void CheckLanes(const std::vector<WaypointCar*>& lanes) const {
        // The list must not be empty, since back() needs an element. Any waypoint would serve as
        // the hub: if all lead to it and it leads to every tile, then each tile can be reached
        // from everywhere.
        const Waypoint* hub = lanes.back();
        // In the reversed graph the search finds the waypoints that can get to the hub, and none
        // may be left out.
        EXPECT_EQ(StepsFrom(GraphOf(lanes, true), hub).size(), lanes.size());
        std::set<const GameObject*> reachedTiles;
        for (const auto& [waypoint, steps] : StepsFrom(GraphOf(lanes), hub))
            reachedTiles.insert(waypoint->Owner().Parent()->Parent());
        EXPECT_EQ(reachedTiles.size(), tiles.size());

        for (const WaypointCar* from : lanes) {
            for (const Waypoint* to : from->neighbors) {
                const float length = Distance(from->Position(), to->Position());
                ASSERT_GT(length, 3) << Where(*from);
                // Forward has length one, so more than half the link's length means a turn of less
                // than 60 degrees. On a link of 10 metres a bend of 45 degrees gives 7.1 and
                // passes, one of 70 gives 3.4 and fails.
                ASSERT_GT(Dot(from->Owner().Forward(), to->Position() - from->Position()), length / 2) << Where(*from);
                // A link that ends at a waypoint with an intersection has to be 6 metres long,
                // within 0.1. The cast relies on car waypoints being linked to nothing but car
                // waypoints.
                ASSERT_TRUE(!static_cast<const WaypointCar*>(to)->intersection || std::abs(length - 6) < 0.1f)
                    << Where(*to);
                // Samples the link at its quarters to catch one that cuts across a kerb, where the
                // height would not be 0. The far end is left out, as it is the start of the links
                // that go on from there.
                for (const float t : {0.0f, 0.25f, 0.5f, 0.75f})
                    ASSERT_NEAR(GroundHeight(Lerp(from->Position(), to->Position(), t)), 0, 0.001)
                        << from->Owner().Parent()->Name() << ": " << Where(*from) << " to " << Where(*to);
            }
        }
    }

    const CityPlan& plan;
    CityObjects objects;
    std::vector<WaypointTile*> tiles;
};

TEST_P(CityNetworkTest, TilesAreConnectedDeepAndEvenlySpaced) {
    const Graph graph = GraphOf(tiles);
    RoadsManager& roads = objects.level->AddComponent<RoadsManager>().Initialize();
    for (WaypointTile* tile : tiles) {
        const auto steps = StepsFrom(graph, tile);
        // A search from each tile must find all of them, so the streets are connected in every
        // direction of travel.
        ASSERT_EQ(steps.size(), tiles.size());
        // The tile farthest away must be at least 25 links off, however short the best route.
        ASSERT_GE(std::ranges::max_element(steps, {}, [](const auto& entry) { return entry.second; })->second, 25)
            << Where(*tile);
        // Three links together measure between 114 and 150 metres, so 38 to 50 each on average; a
        // single long link may be made up for by short ones.
        for (const float span : WalkLengths(tile, nullptr, 3))
            EXPECT_TRUE(span > 114 && span < 150) << span << " from " << Where(*tile);

        roads.UpdateCurrentTile(tile->Position());
        ASSERT_EQ(roads.currentTile, tile) << Where(*tile);
        // Asking uses up the news: the first call reports the new tile, the second must report
        // nothing. Each tile is visited once, so the position really changes tiles every time.
        ASSERT_TRUE(roads.TileChanged());
        ASSERT_FALSE(roads.TileChanged());
        const GameObject& respawns = *tile->Owner().FindChild(RoadTile::kRespawnHolderName);
        ASSERT_GE(respawns.ChildCount(), 2);
        for (const GameObject* point : respawns.Children())
            ASSERT_NEAR(GroundHeight(point->Position()), 0, 0.001) << Where(*tile);
    }
}

TEST_P(CityNetworkTest, LanesStayOnTheRoadAndLeadEverywhere) {
    const std::vector<WaypointCar*> lanes = Under<WaypointCar>(&RoadTile::carWaypointsHolder);
    CheckLanes(lanes);
    // The car finds its tile by the collider under it, whose parent must be the tile itself.
    for (const Collider* collider : GameObject::FindComponents<Collider>()) {
        const GameObject& object = collider->Owner();
        const GameObject* parent = object.Parent();
        // Road colliders outside the tiles are passed over; within a tile, one put a level deeper
        // would not be recognised.
        if (object.Layer() == GameLayers::roadLayer && object.GetComponentInParent<WaypointTile>()) {
            ASSERT_TRUE(parent && parent->GetComponent<WaypointTile>())
                << object.Name() << " " << Where(object.Position());
        }
    }
    RoadsManager& roads = objects.level->AddComponent<RoadsManager>().Initialize();
    for (const WaypointCar* waypoint : lanes) {
        // Cleared each time, otherwise a failed search could pass with the tile of the waypoint
        // before.
        roads.currentTile = nullptr;
        roads.UpdateCurrentTile(waypoint->Position());
        ASSERT_TRUE(roads.currentTile) << Where(*waypoint);
    }

    const std::vector<WaypointCar*> bicycleLanes = Under<WaypointCar>(&RoadTile::bikeWaypointsHolder);
    ASSERT_EQ(bicycleLanes.empty(), GetParam() == GameCities::LosAngeles);
    // CheckLanes takes the last lane as its hub and so cannot be given an empty list.
    if (!bicycleLanes.empty())
        CheckLanes(bicycleLanes);
}

TEST_P(CityNetworkTest, PavementsGoBothWaysAndLeaveTheKerbOnlyAtCrossings) {
    const std::vector<WaypointPeople*> points = Under<WaypointPeople>(&RoadTile::peopleWaypointHolder);
    int clients = 0;
    for (const WaypointPeople* from : points) {
        ASSERT_GE(from->neighbors.size(), 2u) << Where(*from);
        for (const Waypoint* to : from->neighbors) {
            // The neighbour must name this waypoint exactly once, which forbids one-way links and
            // doubled ones alike.
            ASSERT_EQ(std::ranges::count(to->neighbors, from, &Ref<Waypoint>::Get), 1) << Where(*from);
            // At an intersection the first neighbour is the one across the road, so the order of
            // the list matters. The next line holds this from both sides: a link between two
            // intersection waypoints must be that first one, and the first one must end at another
            // intersection waypoint.
            const bool crosses = from->intersection && to == from->neighbors.front();
            ASSERT_EQ(crosses, from->intersection && static_cast<const WaypointPeople*>(to)->intersection);
            // Halfway along, a crossing lies on the roadway at height 0, any other link on the
            // pavement at kerb height.
            const float height = GroundHeight(Lerp(from->Position(), to->Position(), 0.5f));
            ASSERT_NEAR(height, crosses ? 0 : kKerbHeightMetres, 0.001) << Where(*from);
        }
        // The ending of the name marks where a client waits. He faces the road and stands so near
        // the kerb that 1.2 metres ahead of him is roadway.
        if (from->Owner().Name().ends_with("_Up") || from->Owner().Name().ends_with("_Down")) {
            ++clients;
            ASSERT_NEAR(GroundHeight(from->Position() + from->Owner().Forward() * 1.2f), 0, 0.001) << Where(*from);
        }
    }
    // More than one waiting place to a tile on average, not necessarily one on each.
    EXPECT_GT(clients, std::ssize(tiles));
}

TEST_P(CityNetworkTest, ClientsWaitWhereAPickUpReachesTheKerbLane) {
    const std::vector<WaypointCar*> lanes = Under<WaypointCar>(&RoadTile::carWaypointsHolder);
    for (const WaypointPeople* client : Under<WaypointPeople>(&RoadTile::peopleWaypointHolder)) {
        const std::string& name = client->Owner().Name();
        if (!name.ends_with("_Up") && !name.ends_with("_Down"))
            continue;
        // The lane beside the kerb, going the way the client faces to his left.
        const Vec2 at = ToPlan(client->Position());
        // Starts out far beyond the limit, so a client with no lane at all fails. Distances are
        // taken to the links and not to the waypoints, since a client may stand between two of
        // them.
        float nearest = 1e9f;
        for (const WaypointCar* from : lanes)
            for (const Waypoint* to : from->neighbors)
                nearest = std::min(nearest, DistanceToSegment(at, ToPlan(from->Position()), ToPlan(to->Position())));
        ASSERT_LT(nearest, kPickUpReachMetres) << Where(*client);
    }
}

TEST_P(CityNetworkTest, SignalsGuardEveryApproach) {
    const std::vector<Intersection*> intersections = GameObject::FindComponents<Intersection>();
    EXPECT_GT(intersections.size(), 50u);
    for (const Intersection* intersection : intersections) {
        const Vec3 centre = intersection->Owner().Position();
        for (const IntersectionRoad& road : intersection->intersectionRoads) {
            const GameObject& stop = road.intersectionTriggerColor->Owner();
            const GameObject& approach = road.intersectionTriggerSyncronize->Owner();
            EXPECT_LT(Distance(approach.Position(), centre), 50) << Where(centre);
            EXPECT_EQ(road.peopleIntersectionWaypoints.size(), 2u);
            ASSERT_FALSE(road.intersectionWeypoints.empty());
            for (const WaypointCar* line : road.intersectionWeypoints) {
                const Vec3 eye = line->Position() + kUp, ahead = line->Owner().Forward();
                // Gives the object whose collider the ray strikes first on that layer, or null.
                // Triggers have to be included, as a ray may otherwise pass through them.
                const auto meets = [&](Vec3 end, int layer) {
                    const auto hit = Physics::Linecast(eye, end, MaskOf(layer), Triggers::Include);
                    return hit ? &hit->collider->Owner() : nullptr;
                };
                // Comparing with this road's own trigger, and not just asking for a hit, also
                // catches the trigger of another road standing in between.
                EXPECT_EQ(meets(eye + ahead * 5.0f, GameLayers::trafficLights), &stop) << Where(*line);
                // Looks back along the lane: a car on its way to the line meets the approach
                // trigger within the last 30 metres.
                EXPECT_EQ(meets(eye - ahead * 30.0f, GameLayers::waterLayer), &approach) << Where(*line);
                // The first child of the stop trigger must lie on the side the car comes from,
                // nearer to the line than the trigger itself.
                EXPECT_LT(Distance(eye, stop.Child(0).Position()), Distance(eye, stop.Position())) << Where(*line);
            }
        }
    }
}

TEST_P(CityNetworkTest, StationsAndFarDestinationsCanBeReachedFromAnywhere) {
    const PathManager& map = objects.level->AddComponent<PathManager>().Initialize(kWhite, GetParam());
    for (const auto* stations : {&map.GetGasStations(), &map.GetCarServices(), &map.GetCarWashes()}) {
        EXPECT_GE(stations->size(), 3u);
        for (const MapObject& station : *stations) {
            // Both ways are tried, to the station and away from it, because lanes have a direction
            // and a path in does not promise a path out.
            EXPECT_FALSE(Pathfinding::GetPath(tiles.front()->centerWaypoint, station.waypoint).empty());
            EXPECT_FALSE(Pathfinding::GetPath(station.waypoint, tiles.back()->centerWaypoint).empty());
            EXPECT_NEAR(GroundHeight(station.position3D), kKerbHeightMetres, 0.001);
        }
    }

    const auto& fallback = objects.level->Require<PossibleDestinations>().possibleDestinations;
    for (const WaypointTile* tile : tiles) {
        // Far is measured in a straight line from the tile of this round, so every tile needs its
        // own ten fallback places and four urgent ones.
        const auto isFar = [&](const Waypoint* other) { return Distance(other->Position(), tile->Position()) > 450; };
        const auto isFarAndUrgent = [&](const WaypointTile* other) { return other->urgentLocation && isFar(other); };
        ASSERT_GE(std::ranges::count_if(fallback, isFar), 10) << Where(*tile);
        ASSERT_GE(std::ranges::count_if(tiles, isFarAndUrgent), 4) << Where(*tile);
    }

    EXPECT_GE(objects.startPositions->ChildCount(), 4);
    for (const GameObject* start : objects.startPositions->Children())
        EXPECT_NEAR(GroundHeight(start->Position()), 0, 0.001) << start->Name();
}

TEST_P(CityNetworkTest, ThereIsGroundEverywhereWithinTheWalls) {
    EXPECT_EQ(plan.size, PathManager::realMapSize[ToInt(GetParam())]);
    // The larger coordinate counts, as the map is a square about the origin: with a size of 1000
    // each corner must stay within 500 on both axes.
    for (const Vec2& corner : plan.boundary)
        EXPECT_LT(std::max(std::abs(corner.x), std::abs(corner.y)), plan.size / 2);

    // A fixed seed gives the same points on every run, so a failure can be repeated.
    Rng dice(7);
    // On a map of 1000 by 1000 metres this is about one point to every 25 square metres. Points
    // beyond the boundary are thrown away.
    for (int sample = 0; sample < 40000; ++sample) {
        const Vec2 point{dice.Range(-0.5f, 0.5f) * plan.size, dice.Range(-0.5f, 0.5f) * plan.size};
        if (!Contains(plan.boundary, point))
            continue;
        const Vec3 eye = FromPlan(point, 1);
        // Roadway and pavement both pass; the -1 that GroundHeight gives for a hole does not.
        ASSERT_GT(GroundHeight(eye), -0.001f) << Where(eye);
        if (DistanceToOutline(plan.boundary, point) < 20) {
            // A ray twice the map's size must leave the city whichever way it goes, as even the
            // diagonal of the square is only 1.41 sizes long. One that meets nothing has found a
            // gap in the walls.
            const Vec3 away = eye + FromPlan(Normalized(dice.InsideUnitCircle())) * plan.size * 2.0f;
            ASSERT_TRUE(Physics::Linecast(eye, away, MaskOf(GameLayers::defaultLayer))) << Where(eye);
        }
    }
}

TEST_P(CityNetworkTest, FurnitureStandsOnThePavementAndOutOfTheWay) {
    std::vector<Vec3> points;
    for (const Waypoint* point : Under<WaypointPeople>(&RoadTile::peopleWaypointHolder))
        points.push_back(point->Position());
    for (const Spot& spot : plan.spots) {
        const Vec3 place = FromPlan(spot.position, kKerbHeightMetres);
        ASSERT_NEAR(GroundHeight(place), kKerbHeightMetres, 0.001) << Where(place);
        // Compares squares, 9 for 3 metres, which spares a root for each pair of spot and
        // waypoint.
        const auto isInTheWay = [&](Vec3 point) { return SqrLength(point - place) < Square(3); };
        ASSERT_TRUE(std::ranges::none_of(points, isInTheWay)) << Where(place);
    }
}

TEST_P(CityNetworkTest, EveryStreetIsLitAndFurnishedAndTheCityIsHeard) {
    std::vector<int> lamps(plan.streets.size()), props(plan.streets.size());
    // The condition picks the list and the spot's street picks the counter in it. Whatever is not
    // a lamp counts as a prop.
    for (const Spot& spot : plan.spots)
        ++(spot.kind == SpotKind::Lamp ? lamps : props)[spot.street];
    for (size_t street = 0; street < plan.streets.size(); ++street) {
        const Vec3 middle = FromPlan(plan.streets[street].Point(plan.streets[street].length / 2));
        EXPECT_GE(lamps[street], 1) << "street " << street << " " << Where(middle);
    }
    // More than half of the streets must have props: of 41 streets, at least 21.
    EXPECT_GT(std::ranges::count_if(props, [](int count) { return count > 0; }), std::ssize(props) / 2);
    // The pavement round the outside of a bend, the longer kerb, belongs to no street's tiles, nor does the head of a T
    // at the city's edge, which the street that ends there looks at; without lamps of their own they were the darkest
    // corners of the city, most of all by the water.
    const auto length = [](const std::vector<Vec2>& line) {
        float sum = 0;
        for (size_t i = 1; i < line.size(); ++i)
            sum += Distance(line[i - 1], line[i]);
        return sum;
    };
    const auto isLitBeside = [&](const JunctionCorner& corner) {
        // The kerb is a line of several points, so the nearest of its segments counts. Starting
        // from the first point also covers a kerb of a single point.
        const auto fromKerb = [&](Vec2 point) {
            float nearest = Distance(point, corner.kerb.front());
            for (size_t i = 1; i < corner.kerb.size(); ++i)
                nearest = std::min(nearest, DistanceToSegment(point, corner.kerb[i - 1], corner.kerb[i]));
            return nearest;
        };
        return std::ranges::any_of(plan.spots, [&](const Spot& spot) {
            return spot.kind == SpotKind::Lamp && fromKerb(spot.position) < 7.5f;
        });
    };
    const auto isAtTheEdge = [&](const JunctionCorner& corner) {
        const size_t middle = corner.kerb.size() / 2;
        // Steps 5 metres past the building line, straight away from the kerb. With the kerb's
        // middle at (0,0) and the building line's at (0,4) this is (0,9); if no block holds that
        // point, the city ends there. Both lines are read at the same index, so their points must
        // correspond.
        const Vec2 beyond =
            corner.buildingLine[middle] + Normalized(corner.buildingLine[middle] - corner.kerb[middle]) * 5.0f;
        return std::ranges::none_of(plan.blocks,
                                    [&](const Block& block) { return Contains(block.buildingLine, beyond); });
    };
    for (const Junction& junction : plan.junctions) {
        const std::vector<JunctionArm>& arms = junction.arms;
        // Two arms in line give -1 and are a street going straight on. Above -0.9, less than about
        // 154 degrees apart, they make a bend.
        if (arms.size() == 2 && Dot(arms[0].direction, arms[1].direction) > -0.9f) {
            const JunctionCorner& outside = *std::ranges::max_element(
                junction.corners, {}, [&](const JunctionCorner& corner) { return length(corner.kerb); });
            EXPECT_TRUE(isLitBeside(outside)) << "the bend " << Where(FromPlan(junction.position));
        }
        for (size_t i = 0; arms.size() == 3 && i < arms.size(); ++i) {
            const JunctionCorner& head = junction.corners[i];
            // Corner i lies between arm i and the next, and the remainder wraps the last pair
            // round to 2 and 0. Where those two arms run opposite ways, the corner is the side
            // without a street, the head of the T.
            if (Dot(arms[i].direction, arms[(i + 1) % 3].direction) < -0.9f && isAtTheEdge(head)) {
                EXPECT_TRUE(isLitBeside(head)) << "the head of the T " << Where(FromPlan(junction.position));
            }
        }
    }

    ASSERT_FALSE(plan.sounds.empty());
    for (const SoundSpot& sound : plan.sounds) {
        EXPECT_LT(std::max(std::abs(sound.position.x), std::abs(sound.position.y)), plan.size / 2);
        EXPECT_GT(sound.radius, 0);
    }
}

TEST_P(CityNetworkTest, RainFindsTheRoadOfEveryTile) {
    // The fixture lays the network without this step; the streets have to stand before the
    // reflections look for the meshes of the roads.
    BuildTogether([this] { streets::BuildStreets(plan, objects); });
    RegisterWeather();
    GameObject& car = GameObject::Create("Car");
    auto& reflections = GameObject::Create("ReflectionManager").AddComponent<ReflectionManager>();
    reflections.Initialize(nullptr, car);
    // Has to exist before the weather changes, to catch what is logged during the change.
    const LogCapture log;
    reflections.WeatherChanged(true);
    // Road squares are merged over several tiles; each tile still knows the mesh that draws it.
    EXPECT_EQ(log.Count("NU AM RENDERER"), 0);
    // Counted by tile here but by mesh below: tiles that share a merged mesh must share its one
    // caster as well.
    EXPECT_EQ(reflections.CasterCount(), tiles.size());
    const auto roadMeshes = std::ranges::count_if(GameObject::FindComponents<MeshRenderer>(), [](const auto* mesh) {
        return mesh->Owner().Layer() == GameLayers::roadLayer;
    });
    EXPECT_EQ(std::ssize(GameObject::FindComponents<PlanarReflectionCaster>()), roadMeshes) << "one caster a mesh";
    reflections.WeatherChanged(false);
    // Lets frames pass before looking, so that casters whose removal waits for the end of a frame
    // are gone too.
    RunFrames();
    EXPECT_TRUE(GameObject::FindComponents<PlanarReflectionCaster>().empty());
    EXPECT_EQ(FaultCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityNetworkTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::content
