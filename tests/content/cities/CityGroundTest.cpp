// The ground of a block is its building line cut into triangles; one missed corner leaves a hole that a car falls into.

#include "content/cities/plan/CityPlan.h"
#include "engine/render/mesh/Triangulate.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"

namespace fc::content {
namespace {

class CityGroundTest : public EngineTest, public testing::WithParamInterface<GameCities> {};

TEST_P(CityGroundTest, EveryBlocksGroundCoversItWholeWithTrianglesFacingUp) {
    const CityPlan& plan = GetCityPlan(EnumName(GetParam()));
    ASSERT_FALSE(plan.blocks.empty());
    // Triangulate hands back one flat list of corner numbers, three to a triangle, so the list is
    // cut into threes and each number looked up in the outline.
    for (size_t index = 0; index < plan.blocks.size(); ++index) {
        const Polygon& outline = plan.blocks[index].buildingLine;
        const auto indices = Triangulate(outline);
        ASSERT_EQ(indices.size() % 3, 0u);
        double covered = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 a = outline[indices[i]], b = outline[indices[i + 1]], c = outline[indices[i + 2]];
            // The cross product of two sides is twice the signed area: (0,0), (2,0), (0,2) gives
            // 4, an area of 2. Zero passes, so a sliver without area is no error.
            const float twice = Cross(b - a, c - a);
            EXPECT_GE(twice, 0) << "block " << index << " has a triangle turned down";
            covered += twice / 2;
        }
        const double area = SignedArea(outline);
        // The tolerance grows with the block, 0.5 for an area of 5000. An outline with negative
        // area makes it negative too, and then no sum passes.
        EXPECT_NEAR(covered, area, area * 1e-4) << "block " << index << " has a hole";
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, CityGroundTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::content
