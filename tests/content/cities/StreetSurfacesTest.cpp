#include "content/cities/streets/Surfaces.h"

#include <gtest/gtest.h>

namespace fc::content::streets {
namespace {

/// Area of the triangles, each counted only if it faces up.
float AreaFacingUp(const Mesh& mesh) {
    float area = 0;
    const std::vector<std::uint32_t>& indices = mesh.submeshes.at(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[indices[i]].position, b = mesh.vertices[indices[i + 1]].position,
                   c = mesh.vertices[indices[i + 2]].position;
        const Vec3 facing = Cross(b - a, c - a);
        EXPECT_GT(facing.y, 0) << "a triangle faces down";
        area += Length(facing) / 2;
    }
    return area;
}

TEST(StreetSurfacesTest, AFlatQuadFacesUpEitherWayRoundAndSharesItsDiagonalWhereItCan) {
    const struct {
        const char* what;
        Vec2 a, b, c, d;
        float area;
        std::size_t corners;
    } kQuads[] = {
        {"a square, anticlockwise on the map", {0, 0}, {4, 0}, {4, 4}, {0, 4}, 16, 4},
        {"the same square, clockwise", {0, 0}, {0, 4}, {4, 4}, {4, 0}, 16, 4},
        {"a kerb's long thin band", {0, 0}, {30, 0}, {30, 0.15f}, {0, 0.15f}, 4.5f, 4},
        // The diagonal from a to c runs outside this dart: its halves, which would face opposite ways, are laid
        // apart, each facing up.
        {"a dart", {0, 0}, {4, 1}, {0, 4}, {1, 1}, 8 + 2, 6},
        {"a triangle with a doubled corner", {0, 0}, {4, 0}, {4, 0}, {0, 4}, 8, 3},
    };
    for (const auto& [what, a, b, c, d, area, corners] : kQuads) {
        MeshBuilder builder;
        FlatQuad(builder, a, b, c, d, 0.2f);
        const std::shared_ptr<Mesh> mesh = builder.Build();
        EXPECT_EQ(mesh->vertices.size(), corners) << what;
        EXPECT_NEAR(AreaFacingUp(*mesh), area, 1e-3f) << what;
        for (const Vertex& vertex : mesh->vertices) {
            EXPECT_EQ(vertex.normal, kUp) << what;
            EXPECT_EQ(vertex.position.y, 0.2f) << what;
        }
    }
}

} // namespace
} // namespace fc::content::streets
