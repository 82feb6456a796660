/*
 * Feeds three outlines to Triangulate, first anticlockwise and then reversed, and checks the
 * returned indices against the outline's signed area. Index count, triangle signs and summed areas
 * together tell whether the outline is filled.
 */
#include "engine/render/mesh/Triangulate.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(TriangulateTest, AnOutlineEitherWayRoundIsCoveredWholeByTrianglesThatKeepItsWinding) {
    const std::vector<Vec2> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<Vec2> notched{{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}};
    const std::vector<Vec2> withPointOnASide{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
    for (const auto& [name, anticlockwise] :
         {std::pair{"ell", ell}, {"notched", notched}, {"point on a side", withPointOnASide}}) {
        for (const bool reversed : {false, true}) {
            const std::vector<Vec2> outline =
                reversed ? std::vector<Vec2>(anticlockwise.rbegin(), anticlockwise.rend()) : anticlockwise;
            const float area = SignedArea(outline);
            EXPECT_EQ(area > 0, !reversed) << name;
            const auto indices = Triangulate(outline);
            ASSERT_EQ(indices.size(), 3 * (outline.size() - 2)) << name;
            float covered = 0;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vec2 a = outline[indices[i]], b = outline[indices[i + 1]], c = outline[indices[i + 2]];
                const float triangle = Cross(b - a, c - a) / 2;
                // Zero has to pass, because points along one side, such as (0, 0), (1, 0), (2, 0),
                // can make a flat triangle.
                EXPECT_GE(triangle * area, 0) << name << (reversed ? ", clockwise" : "");
                covered += triangle;
            }
            // No opposite signs can cancel, so overlap or overspill shows in the sum: the ell
            // needs 6, or -6 reversed.
            EXPECT_NEAR(covered, area, 1e-4f) << name << (reversed ? ", clockwise" : "");
        }
    }
}

} // namespace
} // namespace fc
