/*
 * Builds each city's road network in turn and checks that its lanes can be driven. The fixture
 * lays the city into the scene and reads the lanes from there; both tests then ask the lane map
 * for waypoints and routes between them. One test links the start positions with the service
 * stations in both directions, the other looks at the kerb beside the client points.
 */
#include "drive/LaneMap.h"

#include "content/cities/network/CityNetwork.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/scene/Template.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/stations/ServiceStation.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace fc::drive {
namespace {

class LaneMapTest : public EngineTest, public testing::WithParamInterface<GameCities> {
protected:
    LaneMapTest() {
        BuildTogether([this] { objects = content::BuildCityNetwork(content::GetCityPlan(EnumName(GetParam()))); });
        // OfScene is handed nothing, so it has to come after the city has been built.
        lanes = LaneMap::OfScene();
    }

    content::CityObjects objects;
    LaneMap lanes;
};

TEST_P(LaneMapTest, FromEveryStartTheLanesLeadToEveryStationAndBack) {
    for (const GameObject* start : objects.startPositions->Children()) {
        WaypointCar* first = lanes.Ahead(start->Position(), start->Forward());
        ASSERT_TRUE(first) << start->Name();
        EXPECT_LT(Distance(first->Position(), start->Position()), 45) << start->Name();
        // With unit vectors 0.7 allows about 45 degrees between the lane and the start's heading,
        // so an oncoming lane, near -1, fails.
        EXPECT_GT(Dot(first->Owner().Forward(), start->Forward()), 0.7f) << start->Name();

        for (const ServiceStation* station : objects.stations) {
            WaypointCar* beside = lanes.KerbsideNear(station->Owner().Position());
            ASSERT_LT(Distance(beside->Position(), station->Owner().Position()), 30) << station->Owner().Name();
            const std::vector<WaypointCar*> there = LaneMap::Route(first, beside).waypoints;
            ASSERT_FALSE(there.empty()) << start->Name() << " to " << station->Owner().Name();
            EXPECT_EQ(there.back(), beside);
            // Lanes are directed, so a way there does not prove a way back.
            EXPECT_FALSE(LaneMap::Route(beside, first).waypoints.empty());
        }
    }
}

TEST_P(LaneMapTest, BesideEveryClientPointACarPullsUpInsideTheMarker) {
    // A marker meets a car whose body reaches within ten metres of the spot; the car's middle stops in the lane.
    constexpr float kReachMetres = 9;
    int points = 0;
    // Failures are gathered instead of asserted, so one run names every bad point of the city.
    std::vector<std::string> farOff;
    for (const auto& ofStreet : objects.streetTiles)
        for (const RoadTile* tile : ofStreet)
            for (const GameObject* child : tile->peopleWaypointHolder->Children()) {
                if (!child->Name().starts_with("Client_"))
                    continue;
                ++points;
                Vec3 abreast;
                const WaypointCar* before = lanes.KerbsideBefore(child->Position(), abreast);
                WaypointCar* first = lanes.Ahead(objects.startPositions->Child(0).Position(),
                                                 objects.startPositions->Child(0).Forward());
                // The null check comes first because the later terms and the message need a lane.
                // A point whose waypoint is already the first start's needs no route; otherwise an
                // empty route counts as a failure even when the kerb is near.
                if (!before || Distance(abreast, child->Position()) > kReachMetres ||
                    (before != first && LaneMap::Route(first, const_cast<WaypointCar*>(before)).waypoints.empty()))
                    farOff.push_back(fmt::format(
                        "{} at ({:.0f}, {:.0f}): {}", child->Name(), child->Position().x, child->Position().z,
                        before ? fmt::format("{:.1f} m from {}", Distance(abreast, child->Position()),
                                             before->Owner().Name())
                               : std::string("no lane")));
            }
    // Without this, a city with no client points would pass with an empty list.
    EXPECT_GT(points, 100);
    EXPECT_TRUE(farOff.empty()) << farOff.size() << " of " << points << ", as "
                                << fmt::format("{}", fmt::join(farOff, "; "));
}

INSTANTIATE_TEST_SUITE_P(Cities, LaneMapTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::drive
