/*
 * Places the street props of each city and checks where every one of them stands. Kerbside turns a
 * prop's position on the plan into a street and a distance from its kerb; the test then judges
 * that distance across the pavement and the position along the street separately. The suite runs
 * once for each city.
 */
#include "content/cities/plan/CityPlan.h"
#include "content/cities/plan/PlanGeometry.h"
#include "content/props/StreetProps.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/city/props/DynamicObject.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"

#include <set>

namespace fc::content {
namespace {

class StreetPropsPlacementTest : public EngineTest, public testing::WithParamInterface<GameCities> {
protected:
    StreetPropsPlacementTest() { RegisterStreetProps(); }
};

/// The street whose pavement the point is on, and how far it stands beyond the street's kerb.
std::pair<const Street*, float> Kerbside(const CityPlan& plan, Vec2 point) {
    std::pair<const Street*, float> best{nullptr, 1e9f};
    for (const Street& street : plan.streets) {
        const float along = Dot(point - street.origin, street.direction);
        if (along < street.begin || along > street.end)
            continue;
        // Negative on the road, positive beyond the kerb, on either side alike: with a half width
        // of 6, a point 7.5 from the centre line gives 1.5, and one at 4 gives -2.
        const float beyond =
            std::abs(Dot(point - street.origin, RightOf(street.direction))) - street.profile.HalfWidth();
        // Compares sizes without the sign, so a prop standing on the road is still matched to its
        // street and then fails the check.
        if (std::abs(beyond) < std::abs(best.second))
            best = {&street, beyond};
    }
    return best;
}

TEST_P(StreetPropsPlacementTest, PropsStandOnThePavementClearOfWalkersClientsAndCrossings) {
    const CityPlan& plan = GetCityPlan(EnumName(GetParam()));
    GameObject& city = GameObject::Create("City");
    PlaceStreetProps(plan, city);
    RunFrames();
    const std::vector<DynamicObject*> props = city.GetComponentsInChildren<DynamicObject>();
    EXPECT_GT(props.size(), 100u);
    std::set<DynamycObjectType> kinds;
    for (const DynamicObject* prop : props) {
        kinds.insert(prop->type);
        const Vec2 at = ToPlan(prop->Owner().Position());
        // Half the box's z size reaches each way across the pavement: a prop 1 m beyond the kerb
        // with a half depth of 0.25 spans 0.75 to 1.25.
        const float halfDepth = prop->Owner().Require<BoxCollider>().Size().z / 2;
        const auto [street, beyond] = Kerbside(plan, at);
        ASSERT_TRUE(street) << EnumName(prop->type) << " at " << at.x << ", " << at.y;
        EXPECT_GT(beyond - halfDepth, 0.3f)
            << "off the road: " << EnumName(prop->type) << " at " << at.x << ", " << at.y;
        EXPECT_LT(beyond + halfDepth, kWalkLineInsetMetres) << "clear of the walkers: " << EnumName(prop->type);
        const float along = Dot(at - street->origin, street->direction);
        for (const float centre : street->tileCentres)
            EXPECT_GT(std::abs(centre - along), 2) << "clear of a waiting client";
        EXPECT_GT(along, street->begin + kCrossingWidthMetres) << "clear of the crossing";
        EXPECT_LT(along, street->end - kCrossingWidthMetres) << "clear of the crossing";
    }
    EXPECT_EQ(kinds.size(), 4u) << "every kind stands somewhere";
}

INSTANTIATE_TEST_SUITE_P(Cities, StreetPropsPlacementTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::content
