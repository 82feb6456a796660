/*
 * Puts stations, start positions and destinations into a city whose streets already have tiles. A
 * station is tied to the centre waypoint of its street tile, and a start position is worked out
 * from the plan alone. Destinations are drawn from the street tiles and their client points, and
 * end up as flags on the tiles and a list on the level.
 */
#include "content/cities/network/Places.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "content/cities/network/StationDressing.h"
#include "game/city/roads/PossibleDestinations.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointTile.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"

#include <limits>

namespace fc::content::network {
namespace {

constexpr int kFallbackDestinations = 32;
/// The first of the fallback destinations, which lie farthest apart, are also the urgent ones.
constexpr int kUrgentDestinations = 14;
constexpr float kStartPastMouthMetres = 14.0f;

ServiceStation& AddStation(GameObject& parent, const StationSite& site) {
    const auto place = [&](const char* name) -> GameObject& {
        return Place(parent, name, site.Bay(), site.heading, kKerbHeightMetres);
    };
    switch (site.kind) {
        case StationKind::Gas: return place("GasStation").AddComponent<GasStation>();
        case StationKind::Service: return place("CarService").AddComponent<CarService>();
        case StationKind::Wash: break;
    }
    // Stands after the switch, so that each path returns a station.
    return place("CarWash").AddComponent<CarWash>();
}

/// Picks each next tile as far as can be from those already picked.
std::vector<const RoadTile*> SpreadOut(const std::vector<const RoadTile*>& tiles, int count) {
    // Distance from each tile to the nearest picked one. All start equal, so the first pick is the
    // first tile in the list, which must not be empty.
    std::vector<float> clearance(tiles.size(), std::numeric_limits<float>::max());
    std::vector<const RoadTile*> picked;
    while (std::ssize(picked) < count) {
        // With tiles at 0, 10 and 30 m along a line, 0 is picked first. That leaves clearances of
        // 0, 10 and 30, so 30 comes next and 10 last.
        picked.push_back(tiles[std::ranges::max_element(clearance) - clearance.begin()]);
        for (size_t i = 0; i < tiles.size(); ++i)
            clearance[i] =
                std::min(clearance[i], Distance(tiles[i]->Owner().Position(), picked.back()->Owner().Position()));
    }
    return picked;
}

} // namespace

void BuildStations(const CityPlan& plan, CityObjects& objects) {
    GameObject& parent = GameObject::Create("Stations");
    for (const StationSite& site : plan.stations) {
        ServiceStation& station = AddStation(parent, site);
        station.parkingArea = station.Owner().CreateChild("ParkingArea", kUp * kCarDropMetres);
        // This has to be the kind that AddStation was given, because dressing a wash requires its
        // CarWash component.
        DressStation(station, site.kind);
        const WaypointTile& tile = objects.streetTiles[site.street][site.tile]->Owner().Require<WaypointTile>();
        // Routes get to the station through the middle of its tile.
        LinkBothWays(*tile.centerWaypoint, station.Owner().AddComponent<Waypoint>());
        objects.stations.emplace_back(station);
    }
}

void BuildStartPositions(const CityPlan& plan, CityObjects& objects) {
    objects.startPositions = GameObject::Create("StartPositions");
    for (int block = 0; block < std::ssize(plan.blocks); ++block) {
        if (plan.blocks[block].landmark.empty())
            continue;
        const auto grandeur = [block](const Street& street) {
            // Streets that do not touch the block score 0. One of 200 m with a half width of 8
            // scores 1600 and beats one of 300 m with a half width of 5, which scores 1500. On a
            // tie the earlier street wins.
            const bool passes = street.leftBlock == block || street.rightBlock == block;
            return passes ? street.length * street.profile.HalfWidth() : 0;
        };
        const Street& street = *std::ranges::max_element(plan.streets, {}, grandeur);
        // Chooses the direction of travel that has the block on its right.
        const Carriageway way{street, street.rightBlock == block};
        Place(*objects.startPositions, "Start_" + plan.blocks[block].landmark,
              way.Point(way.Begin() + kStartPastMouthMetres, street.profile.LaneOffset(0)), way.Direction(),
              kCarDropMetres);
    }
}

void ChooseDestinations(const CityObjects& objects) {
    // Junction tiles are left out, as BuildPavements gives them no client points.
    std::vector<const RoadTile*> tiles;
    for (const std::vector<Ref<RoadTile>>& ofStreet : objects.streetTiles)
        tiles.insert(tiles.end(), ofStreet.begin(), ofStreet.end());

    auto& fallback = objects.level->AddComponent<PossibleDestinations>().possibleDestinations;
    for (const RoadTile* tile : SpreadOut(tiles, kFallbackDestinations)) {
        // The count is read before this tile is added, so picks 0 to 13 are urgent and 14 to 31
        // are not.
        tile->Owner().Require<WaypointTile>().urgentLocation = std::ssize(fallback) < kUrgentDestinations;
        fallback.emplace_back(tile->peopleWaypointHolder->FindChild("Client_Up")->Require<WaypointPeople>());
    }
}

} // namespace fc::content::network
