/*
 * Builds small waypoint graphs from pairs of letters and checks the tile walk, the route search
 * and the map data that PathManager makes from them. A letter's place in the alphabet is its
 * tile's x, so a walk or a route can be compared as a short string.
 */
#include "game/city/roads/RoadsManager.h"
#include "game/city/routes/PathManager.h"
#include "game/city/routes/Pathfinding.h"
#include "game/city/stations/GasStation.h"
#include "support/EngineTest.h"

#include <map>

namespace fc {
namespace {

/// Waypoints named by letters; A stands at x = 0, B at x = 1 and so on.
class RoutesTest : public EngineTest {
protected:
    // Makes the waypoint at its first mention and returns the same one later, so links may name
    // letters in any order.
    Waypoint* At(char letter) {
        if (!nodes[letter]) {
            nodes[letter] = &GameObject::Create(std::string(1, letter)).AddComponent<WaypointTile>();
            nodes[letter]->Owner().SetPosition({letter - 'A', 0, 0});
        }
        return nodes[letter];
    }

    // Links both ways. The order of the pairs is the order of the neighbours, on which the
    // expected walks and ties depend.
    void Link(std::initializer_list<const char*> pairs) {
        for (const char* pair : pairs) {
            At(pair[0])->neighbors.emplace_back(At(pair[1]));
            At(pair[1])->neighbors.emplace_back(At(pair[0]));
        }
    }

    std::string Walk(int level, bool oneLevel) {
        std::string names;
        for (const WaypointTile* tile : RoadsManager::GetComponents<WaypointTile>(level, At('A'), oneLevel))
            names += tile->Owner().Name();
        return names;
    }

    // Turns each point's x back into its letter, so x = 25 reads as Z.
    std::string Route(Waypoint* start, Waypoint* end) {
        std::string names;
        for (const Vec3& point : Pathfinding::GetPath(start, end))
            names += static_cast<char>('A' + RoundToInt(point.x));
        return names;
    }

    static PathManager& MakeMap(GameCities city) {
        return GameObject::Create("Level").AddComponent<PathManager>().Initialize(kWhite, city);
    }

    std::map<char, Waypoint*> nodes;
};

TEST_F(RoutesTest, TheTileWalkIsDepthFirst) {
    Link({"AB", "AC", "BD", "CD"});
    EXPECT_EQ(Walk(0, true), "A");
    EXPECT_EQ(Walk(1, false), "ABC");
    EXPECT_EQ(Walk(1, true), "BC");
    // D is reached through B before the walk comes back to A's second neighbour, C.
    EXPECT_EQ(Walk(2, false), "ABDC");
    EXPECT_EQ(Walk(2, true), "D");
}

TEST_F(RoutesTest, ATileFirstMetByADetourHidesThoseBehindIt) {
    Link({"AB", "AX", "BC", "CX", "XY"});
    // The walk spends its three steps on B, C and X and stops there. When A's own link to X comes
    // up, X is already taken, so Y is left out though it is only two links from A.
    EXPECT_EQ(Walk(3, false), "ABCX");
}

TEST_F(RoutesTest, RoutesHaveTheFewestLinksAndLeaveOutTheGoal) {
    Link({"AB", "BC", "CD", "AZ", "ZD", "AY", "YD"});
    // The way through B and C has three links, those through Z and Y two each; Z wins the tie as
    // it was linked first.
    EXPECT_EQ(Route(At('A'), At('D')), "AZ");
    EXPECT_EQ(Route(At('A'), At('B')), "A");
    EXPECT_EQ(Route(At('A'), At('A')), "");
    EXPECT_EQ(Route(At('A'), At('Q')), "");
    EXPECT_EQ(Route(nullptr, At('A')), "");
    EXPECT_EQ(Route(At('A'), nullptr), "");
}

TEST_F(RoutesTest, MapUnitsFollowTheCitysSize) {
    GameObject& station = At('S')->Owner();
    station.SetPosition({970, 3, -485});
    station.AddComponent<GasStation>();
    const PathManager& map = MakeMap(GameCities::Miami);

    // Miami's 970 maps to 1024 and -485 to -512. The height is dropped and z becomes the second
    // coordinate.
    EXPECT_EQ(map.GetGasStationsPosition(), std::vector<Vec2>({{1024, -512}}));
    EXPECT_EQ(map.GetGasStations()[0].waypoint, At('S'));
    EXPECT_TRUE(map.GetCarWashes().empty());
    const Vec3 origin[] = {{}};
    // The world's origin lands in the middle, 0.5, and 970 at the edge, 1. The end position is
    // added after the path's points.
    EXPECT_EQ(map.Convert3DPathToUI(origin, {970, 0, 970}), std::vector<Vec2>({{0.5f, 0.5f}, {1, 1}}));
}

TEST_F(RoutesTest, TheRouteFollowsThePlayerUntilTheTargetIsDropped) {
    Link({"AB", "BC", "CD"});
    PathManager& map = MakeMap(GameCities::Rome);
    map.UpdatePath(At('A'));
    map.SetPossibleMissions({}, At('B'), SocialStatus::VIP);
    EXPECT_TRUE(map.GetPath().empty());

    map.SetTarget(PathTargets::Utility, At('D'), {5, 0, 5});
    // A, B and C, then the target's position in place of the goal D. From C only two are left.
    EXPECT_EQ(map.GetPath().size(), 4u);
    EXPECT_EQ(map.GetUberMissions().size(), 1u);
    EXPECT_TRUE(map.TargetHasChanged());
    // Reading the flag clears it, so one change is reported once.
    EXPECT_FALSE(map.TargetHasChanged());
    map.UpdatePath(At('C'));
    EXPECT_EQ(map.GetPath().size(), 2u);

    map.SetTarget(PathTargets::None);
    map.UpdatePath(At('A'));
    // With no target the old path stays as it was, though the player is back at A.
    EXPECT_EQ(map.GetPath().size(), 2u);
    EXPECT_TRUE(map.GetUberMissions().empty());
    EXPECT_TRUE(map.TargetHasChanged());
}

TEST_F(RoutesTest, MarkersFollowOnlyCarsThatExist) {
    PathManager& map = MakeMap(GameCities::NewYork);
    const std::vector<OtherPlayer> others{{kBlack, At('A')->Owner()}, {kWhite, At('B')->Owner()}};
    map.UpdateMinimapPlayers(&others);
    EXPECT_TRUE(map.PlayersUpdated());

    DestroyImmediate(others[0].player);
    others[1].player->SetPose({600, 0, 0}, Euler(0, 90, 0));
    map.UpdateMultiplayerMinimap(others);
    // In New York 600 already maps to 1024, where Miami needs 970.
    EXPECT_EQ(map.GetMinimapPlayers()[1].position2D, Vec2(1024, 0));
    EXPECT_NEAR(map.GetMinimapPlayers()[1].localRotation, 90, 0.01);

    map.UpdateMinimapPlayers(nullptr);
    others[1].player->SetPosition({});
    map.UpdateMultiplayerMinimap(others);
    // After a null list the markers are no longer moved, so the last place stays.
    EXPECT_EQ(map.GetMinimapPlayers()[1].position2D, Vec2(1024, 0));
}

} // namespace
} // namespace fc
