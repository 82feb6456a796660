/*
 * Makes a tile for each junction and for each tile centre of a street, and chains them together.
 * Junctions come first, because each street's chain starts and ends at their tiles. The lists keep
 * the plan's order, so its indexes find the tiles later.
 */
#include "content/cities/network/Tiles.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointTile.h"

namespace fc::content::network {
namespace {

constexpr float kRespawnPastMouthMetres = 8.0f;

RoadTile& MakeTile(GameObject& roads, std::string name, Vec2 centre) {
    GameObject& root = roads.CreateChild(std::move(name), FromPlan(centre));
    root.AddComponent<WaypointTile>().centerWaypoint = root.CreateChild("Center").AddComponent<Waypoint>();
    root.CreateChild(RoadTile::kRespawnHolderName);
    RoadTile& tile = root.AddComponent<RoadTile>();
    tile.carWaypointsHolder = root.CreateChild("CarWaypoints");
    tile.bikeWaypointsHolder = root.CreateChild("BikeWaypoints");
    tile.peopleWaypointHolder = root.CreateChild("PeopleWaypoints");
    return tile;
}

// Tiles and their centre waypoints form two graphs of the same shape, so each join goes into both.
// Stations are linked to the second one only.
void Join(const RoadTile& a, const RoadTile& b) {
    WaypointTile& first = a.Owner().Require<WaypointTile>();
    WaypointTile& second = b.Owner().Require<WaypointTile>();
    LinkBothWays(first, second);
    LinkBothWays(*first.centerWaypoint, *second.centerWaypoint);
}

// `along` runs with the traffic of `way`, and the point faces the same way.
void AddRespawnPoint(const RoadTile& tile, const Carriageway& way, float along) {
    Place(*tile.Owner().FindChild(RoadTile::kRespawnHolderName), "Respawn",
          way.Point(along, way.street.profile.LaneOffset(0)), way.Direction(), kCarDropMetres);
}

} // namespace

void BuildTiles(const CityPlan& plan, CityObjects& objects) {
    GameObject& roads = GameObject::Create("RoadTiles");
    for (const Junction& junction : plan.junctions) {
        const std::string name = "Junction_" + std::to_string(objects.junctionTiles.size());
        objects.junctionTiles.emplace_back(MakeTile(roads, name, junction.position));
    }

    for (const Street& street : plan.streets) {
        // The count is read before this street's list is added, so it is the street's index: the
        // first street has Street_0_0, Street_0_1 and so on.
        const std::string name = "Street_" + std::to_string(objects.streetTiles.size()) + "_";
        std::vector<Ref<RoadTile>>& tiles = objects.streetTiles.emplace_back();
        const RoadTile* previous = objects.junctionTiles[street.from];
        for (const float centre : street.tileCentres) {
            RoadTile& tile = MakeTile(roads, name + std::to_string(tiles.size()), street.Point(centre));
            tiles.emplace_back(tile);
            Join(*std::exchange(previous, &tile), tile);
        }
        // Without any tiles `previous` is still the first junction, and the two junctions are
        // joined directly.
        Join(*previous, *objects.junctionTiles[street.to]);

        for (const bool forwards : {true, false}) {
            const Carriageway way{street, forwards};
            // This point lies on the street but belongs to the junction's tile, which so gets one
            // for each street that leaves it.
            AddRespawnPoint(*objects.junctionTiles[way.JunctionBehind()], way, way.Begin() + kRespawnPastMouthMetres);
            // On a street of 100 m with centres at 20, 50 and 80, the way back passes tile 2
            // first, at 100 - 80 = 20 m along.
            for (int passed = 0; passed < way.TileCount(); ++passed)
                AddRespawnPoint(*tiles[way.TileIndex(passed)], way, way.TileCentre(passed));
        }
    }
}

} // namespace fc::content::network
