/*
 * Turns world positions into map coordinates and keeps the state that the map views read.
 * Initialize comes first, because the city it stores sets the scale of every conversion. SetTarget
 * and UpdatePath supply the two ends of the route, and either one has it searched again while
 * there is a target. Other players' markers are rebuilt from one list and then moved by index.
 * Changes of target and of the marker set are announced through flags that are cleared when read.
 */
#include "game/city/routes/PathManager.h"

#include "game/city/roads/Waypoint.h"
#include "game/city/routes/Pathfinding.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"

namespace fc {

// The city is stored before the walk because the pins are converted with its map size. The lists
// are emptied first, so a repeated call doesn't double the stations.
PathManager& PathManager::Initialize(Color color, GameCities city) {
    gameCity = city;
    playerColor = color;
    gasStations.clear();
    carWashes.clear();
    carServices.clear();
    // One walk over the city for all three kinds: the city has tens of thousands of objects.
    for (const ServiceStation* station : GameObject::FindComponents<ServiceStation>()) {
        const GameObject& object = station->Owner();
        // The waypoint is what a route to this station is searched to; without one the route is
        // only the straight target point.
        const MapObject pin{Convert3DPointToUI(object.Position()), object.Position(), object.GetComponent<Waypoint>()};
        if (dynamic_cast<const GasStation*>(station))
            gasStations.push_back(pin);
        else if (dynamic_cast<const CarWash*>(station))
            carWashes.push_back(pin);
        else if (dynamic_cast<const CarService*>(station))
            carServices.push_back(pin);
    }
    return *this;
}

// The world origin is the middle of the map. On a side of 1940 m, a coordinate of 485 becomes 485
// * 2048 / 1940 = 512.
Vec2 PathManager::Convert3DPointToUI(Vec3 point) const {
    return ToPlan(point) * kPinUnitsPerSide / MapSize();
}

std::vector<Vec2> PathManager::Convert3DPathToUI(std::span<const Vec3> points, Vec3 target) const {
    // Half a side is added to move the zero from the middle to the corner. On a side of 1940 m,
    // 485 becomes (485 + 970) / 1940 = 0.75, and -970 becomes 0.
    const auto inRouteUnits = [size = MapSize()](Vec3 point) { return (ToPlan(point) + size / 2) / size; };
    std::vector<Vec2> route;
    for (const Vec3& point : points)
        route.push_back(inRouteUnits(point));
    route.push_back(inRouteUnits(target));
    return route;
}

// The destination fields are written before RecomputePath, which reads them. With None the fields
// are overwritten too, but the route and its target point keep their old values, and UpdatePath
// stops searching. Choosing a station keeps the waiting clients, so they can still be shown and
// picked.
void PathManager::SetTarget(PathTargets targetType, Waypoint* waypoint, Vec3 position, SocialStatus socialStatus) {
    currentPathTarget = targetType;
    destinationWaypoint = waypoint;
    destinationPosition = position;
    currentClientSocialStatus = socialStatus;
    targetChanged = true;
    if (targetType != PathTargets::None) {
        pathTargetPoint = Convert3DPointToUI(position);
        RecomputePath();
    }
    if (targetType != PathTargets::Utility)
        missions.clear();
}

void PathManager::UpdatePath(Waypoint* currentWaypoint) {
    // Stored even without a target, so that the next SetTarget has a node to start its route from.
    player.waypoint = currentWaypoint;
    if (currentPathTarget != PathTargets::None)
        RecomputePath();
}

// When the search finds nothing the route still holds one point, the destination itself.
void PathManager::RecomputePath() {
    path = Convert3DPathToUI(Pathfinding::GetPath(player.waypoint, destinationWaypoint), destinationPosition);
}

void PathManager::SetPossibleMissions(Vec3 position, Waypoint* waypoint, SocialStatus socialStatus) {
    missions.push_back({Convert3DPointToUI(position), position, waypoint, socialStatus});
}

void PathManager::UpdateMinimap(Vec3 carPosition, float carRotation) {
    player.position2D = Convert3DPointToUI(carPosition);
    playerRotation = carRotation;
}

// A null list leaves the existing markers standing where they were and raises no flag. An empty
// list, in contrast, removes them all and counts as a change.
void PathManager::UpdateMinimapPlayers(const std::vector<OtherPlayer>* otherPlayers) {
    markersFollow = otherPlayers != nullptr;
    if (!otherPlayers)
        return;
    minimapPlayers.clear();
    for (const OtherPlayer& other : *otherPlayers) {
        MultiplayerPlayer& marker = minimapPlayers.emplace_back();
        marker.color = other.color;
        PlaceMarker(marker, other.player);
    }
    playersUpdated = true;
}

void PathManager::UpdateMultiplayerMinimap(std::span<const OtherPlayer> otherPlayers) {
    if (!markersFollow)
        return;
    // Markers and players are matched by index, so the order must be that of the list the markers
    // were made from. The smaller size bounds the loop when a player has since joined or left.
    for (size_t i = 0; i < std::min(otherPlayers.size(), minimapPlayers.size()); ++i)
        PlaceMarker(minimapPlayers[i], otherPlayers[i].player);
}

// A missing car leaves the marker at its last place and rotation.
void PathManager::PlaceMarker(MultiplayerPlayer& marker, const GameObject* car) const {
    if (!car)
        return;
    marker.position2D = Convert3DPointToUI(car->Position());
    marker.localRotation = car->EulerAngles().y;
}

std::vector<Vec2> PathManager::PinsOf(const std::vector<MapObject>& stations) {
    std::vector<Vec2> pins;
    for (const MapObject& station : stations)
        pins.push_back(station.position2D);
    return pins;
}

} // namespace fc
