#include "drive/LaneMap.h"

#include "content/cities/network/CityNetwork.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/scene/Template.h"
#include "game/city/stations/ServiceStation.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"

namespace fc::drive {
namespace {

class LaneMapTest : public EngineTest, public testing::WithParamInterface<GameCities> {
protected:
    LaneMapTest() {
        BuildTogether([this] { objects = content::BuildCityNetwork(content::GetCityPlan(EnumName(GetParam()))); });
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
        EXPECT_GT(Dot(first->Owner().Forward(), start->Forward()), 0.7f) << start->Name();

        for (const ServiceStation* station : objects.stations) {
            WaypointCar* beside = lanes.KerbsideNear(station->Owner().Position());
            ASSERT_LT(Distance(beside->Position(), station->Owner().Position()), 30) << station->Owner().Name();
            const std::vector<WaypointCar*> there = LaneMap::Route(first, beside).waypoints;
            ASSERT_FALSE(there.empty()) << start->Name() << " to " << station->Owner().Name();
            EXPECT_EQ(there.back(), beside);
            EXPECT_FALSE(LaneMap::Route(beside, first).waypoints.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, LaneMapTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::drive
