/*
 * Checks how GroupIntoParts reorders a mesh so that triangles lying in the same square of the
 * ground form one run of indices. The test strews boxes, keeps a copy of the mesh, groups the
 * original and compares the two. It then works out the square of each triangle for itself and sees
 * whether the parts agree. The runs are described by partStarts, which has one list for each
 * submesh, while the parts and their bounds are shared by the submeshes.
 */
#include "engine/render/mesh/MeshParts.h"
#include "engine/core/Random.h"
#include "engine/render/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace fc {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// Takes the indices from begin up to but not including end. The corners keep their order within a
// triangle, so comparing sorted lists also notices a triangle whose winding has changed.
std::vector<Triangle> TrianglesOf(const std::vector<std::uint32_t>& indices, std::size_t begin, std::size_t end) {
    std::vector<Triangle> triangles;
    for (std::size_t i = begin; i + 2 < end; i += 3)
        triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return triangles;
}

/// Boxes strewn over a square `reach` metres wide, in two submeshes.
std::shared_ptr<Mesh> Strewn(int boxes, float reach) {
    // The seed is fixed, so the same arguments give the same boxes and the expected square sizes
    // hold on each run.
    MeshBuilder builder;
    Rng rng(11);
    for (int box = 0; box < boxes; ++box)
        builder.SetSubmesh(box % 2).Box({rng.Range(0.0f, reach), rng.Range(0.0f, 20.0f), rng.Range(0.0f, reach)},
                                        {rng.Range(1.0f, 9.0f), rng.Range(1.0f, 30.0f), rng.Range(1.0f, 9.0f)});
    return builder.Build();
}

TEST(MeshParts, EachTriangleGoesToTheSquareOfItsMiddleAndTheSquaresStayFew) {
    struct Case {
        int boxes;
        float reach, metres;
        float expectedMetres; ///< The side of the squares that the parts come out as.
    };
    // Squares of 1 m over 800 m would be thousands: they double until 64 or fewer remain.
    for (const auto& [boxes, reach, metres, expectedMetres] :
         {Case{60, 100, 25, 25}, Case{400, 800, 1, 128}, Case{1, 10, 50, 50}}) {
        // In the second case squares of 64 m would still be 13 to a side, or 169. At 128 m they
        // are 7, and 8 with the boxes that stick out below zero, which is at most 64.
        const std::shared_ptr<Mesh> mesh = Strewn(boxes, reach);
        // Grouping rewrites the mesh in place, so the comparison needs a copy taken beforehand.
        const Mesh given = *mesh;
        GroupIntoParts(*mesh, metres);
        SCOPED_TRACE(testing::Message() << boxes << " boxes, " << metres << " m");

        ASSERT_FALSE(mesh->parts.empty());
        EXPECT_LE(std::ssize(mesh->parts), Mesh::kMaxParts);
        ASSERT_EQ(mesh->partStarts.size(), given.submeshes.size());
        EXPECT_EQ(mesh->vertices.size(), given.vertices.size());
        // The lowest int marks a part whose square is not known yet. The list is made once for the
        // two submeshes, so a part has to mean the same square in both.
        std::vector<std::pair<int, int>> squares(mesh->parts.size(), {INT32_MIN, INT32_MIN});
        for (std::size_t submesh = 0; submesh < given.submeshes.size(); ++submesh) {
            const auto& indices = mesh->submeshes[submesh];
            const auto& starts = mesh->partStarts[submesh];
            // Part p owns the indices from starts[p] up to starts[p + 1], hence one entry more
            // than there are parts; an empty run has two equal starts.
            ASSERT_EQ(starts.size(), mesh->parts.size() + 1);
            EXPECT_EQ(starts.front(), 0u);
            EXPECT_EQ(starts.back(), indices.size());
            // The same triangles, each in the part whose square holds its middle and within that part's bounds.
            std::vector<Triangle> before = TrianglesOf(given.submeshes[submesh], 0, given.submeshes[submesh].size());
            std::vector<Triangle> after = TrianglesOf(indices, 0, indices.size());
            std::ranges::sort(before);
            std::ranges::sort(after);
            EXPECT_EQ(after, before);
            for (std::size_t part = 0; part < mesh->parts.size(); ++part) {
                ASSERT_LE(starts[part], starts[part + 1]);
                for (const Triangle& triangle : TrianglesOf(indices, starts[part], starts[part + 1])) {
                    Vec3 middle{0};
                    for (const std::uint32_t corner : triangle) {
                        const Vec3 point = mesh->vertices[corner].position;
                        middle += point / 3.0f;
                        // Clamping leaves a point unchanged just when it lies within the bounds.
                        EXPECT_EQ(glm::clamp(point, mesh->parts[part].min, mesh->parts[part].max), point);
                    }
                    // Height plays no role. Rounding down sends middles below zero to square -1
                    // and not to square 0.
                    const std::pair square{FloorToInt(middle.x / expectedMetres),
                                           FloorToInt(middle.z / expectedMetres)};
                    if (squares[part].first == INT32_MIN)
                        squares[part] = square;
                    EXPECT_EQ(square, squares[part]) << "part " << part;
                }
            }
        }
        // Sorting puts equal squares side by side. Two parts without a triangle would be found as
        // well, since both still hold the marker.
        std::ranges::sort(squares);
        EXPECT_EQ(std::ranges::adjacent_find(squares), squares.end()) << "two parts share a square";
    }
}

} // namespace
} // namespace fc
