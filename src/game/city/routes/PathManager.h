#pragma once

#include "engine/scene/Component.h"
#include "game/city/routes/MapMarkers.h"
#include "game/core/GameEnums.h"

#include <array>
#include <span>
#include <vector>

namespace fc {

/// The model behind the minimap and the map: the player, the stations, the waiting clients and the route.
///
/// Pin units run from -1024 to 1024 across the map. Route units run from 0 to 1 from its south-west corner; fares and
/// distances are measured in them.
class PathManager : public Component {
public:
    /// Metres along a side of the map, by GameCities.
    static constexpr std::array<float, 4> realMapSize{1940, 1554, 1200, 1993.6f};
    static constexpr float kPinUnitsPerSide = 2048;

    /// Lists the stations of the scene.
    PathManager& Initialize(Color color, GameCities city);

    Vec2 Convert3DPointToUI(Vec3 point) const;
    /// The points and then the target, in route units.
    std::vector<Vec2> Convert3DPathToUI(std::span<const Vec3> points, Vec3 target) const;

    /// Any target but a station empties the list of clients. None leaves the last route in place.
    void SetTarget(PathTargets targetType, Waypoint* waypoint = nullptr, Vec3 position = {},
                   SocialStatus socialStatus = SocialStatus::Regular);
    /// The player is now at this node of the route graph.
    void UpdatePath(Waypoint* currentWaypoint);
    void SetPossibleMissions(Vec3 position, Waypoint* waypoint, SocialStatus socialStatus);
    void UpdateMinimap(Vec3 carPosition, float carRotation);
    /// Makes the other players' markers afresh. With no list they stop following until the next one.
    void UpdateMinimapPlayers(const std::vector<OtherPlayer>* otherPlayers);
    /// Moves the markers; the list is the one that they were made from.
    void UpdateMultiplayerMinimap(std::span<const OtherPlayer> otherPlayers);

    /// Each is true once after a change.
    bool TargetHasChanged() { return std::exchange(targetChanged, false); }
    bool PlayersUpdated() { return std::exchange(playersUpdated, false); }

    const std::vector<MapObject>& GetGasStations() const { return gasStations; }
    const std::vector<MapObject>& GetCarWashes() const { return carWashes; }
    const std::vector<MapObject>& GetCarServices() const { return carServices; }
    std::vector<Vec2> GetGasStationsPosition() const { return PinsOf(gasStations); }
    std::vector<Vec2> GetCarWashesPosition() const { return PinsOf(carWashes); }
    std::vector<Vec2> GetCarServicesPosition() const { return PinsOf(carServices); }

    Vec2 GetPlayer2DPosition() const { return player.position2D; }
    /// Never set: the player's place is kept in pin units only.
    Vec2 GetPlayer3DPosition() const { return ToPlan(player.position3D); }
    Waypoint* GetPlayerWaypoint() const { return player.waypoint; }
    /// Yaw in degrees.
    float GetPlayerRotation() const { return playerRotation; }
    Color GetPlayerColor() const { return playerColor; }
    /// In route units; the last point is the target itself.
    const std::vector<Vec2>& GetPath() const { return path; }
    const std::vector<MultiplayerPlayer>& GetMinimapPlayers() const { return minimapPlayers; }
    const std::vector<Client>& GetUberMissions() const { return missions; }
    PathTargets GetCurrentPathTarget() const { return currentPathTarget; }
    /// In pin units.
    Vec2 GetPathTargetPoint() const { return pathTargetPoint; }
    Vec3 GetDestinationPosition() const { return destinationPosition; }
    SocialStatus GetClientSocialStatus() const { return currentClientSocialStatus; }
    GameCities GetCity() const { return gameCity; }

private:
    static std::vector<Vec2> PinsOf(const std::vector<MapObject>& stations);
    float MapSize() const { return realMapSize[ToInt(gameCity)]; }
    void RecomputePath();
    void PlaceMarker(MultiplayerPlayer& marker, const GameObject* car) const;

    GameCities gameCity = GameCities::Miami;
    std::vector<MapObject> gasStations, carWashes, carServices;
    std::vector<Client> missions;

    Client player;
    Color playerColor;
    float playerRotation = 0;

    PathTargets currentPathTarget = PathTargets::None;
    SocialStatus currentClientSocialStatus = SocialStatus::Regular;
    Ref<Waypoint> destinationWaypoint;
    Vec3 destinationPosition;
    Vec2 pathTargetPoint;
    std::vector<Vec2> path;
    bool targetChanged = false;

    std::vector<MultiplayerPlayer> minimapPlayers;
    bool playersUpdated = false;
    bool markersFollow = false;
};

} // namespace fc
