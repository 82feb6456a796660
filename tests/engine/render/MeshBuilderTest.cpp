/*
 * Builds solids with MeshBuilder and judges them by their volume, which comes out right only when
 * the surface has no holes and its triangles face outwards. Each entry of a table names a solid,
 * adds it to a builder and gives the volume known from geometry. The same entries are then built
 * again under a mirroring transform and as mirrored copies. A last test covers the builder's
 * scopes and marks.
 */
#include "engine/render/mesh/MeshBuilder.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with this point, and the signed volumes add up to that of
    // the solid. For a closed surface the point does not matter; with a triangle missing, the sum
    // depends on it, so a point away from the origin helps to reveal holes.
    constexpr Vec3 kAnyPoint{0.3f, -0.7f, 0.2f};
    float volume = 0;
    for (const auto& indices : mesh.submeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                         &c = mesh.vertices[indices[i + 2]];
            // As long as twice the triangle's area, which is why the product below is divided by 6
            // and not by 3.
            const Vec3 face = Cross(b.position - a.position, c.position - a.position);
            for (const Vertex* corner : {&a, &b, &c})
                EXPECT_GT(Dot(corner->normal, face), 0) << "a normal points into its triangle's back";
            volume += Dot(a.position - kAnyPoint, face) / 6;
        }
    }
    return volume;
}

// Area 2 * 1 + 1 * 2 = 4, so a depth of 2 gives 8. The inner corner at (1, 1) makes a simple fan
// of triangles risky.
const MeshBuilder::Points kLetterL{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};

struct Solid {
    const char* name;
    void (*add)(MeshBuilder&);
    float volume;
};
const Solid kSolids[] = {
    {"box",
     [](MeshBuilder& b) {
         b.Box({4, 0, 1}, {1, 2, 3});
     },
     6},
    {"bevelled box",
     [](MeshBuilder& b) {
         b.BevelledBox({1, 0, 0}, {1, 2, 3}, 0.05f);
     },
     5.97f},
    {"upright beam",
     [](MeshBuilder& b) {
         // The beam runs straight up, where an up direction cannot serve to orient its
         // cross-section.
         b.Beam({0, 0, 0}, {0, 5, 0}, {1, 2});
     },
     10},
    {"cone",
     [](MeshBuilder& b) {
         // An end radius of 0 makes a cone: pi * 1 * 3 / 3.
         b.Cylinder({0, 0, 0}, {3, 0, 0}, 1, 0, 48);
     },
     kPi},
    {"bent tube",
     [](MeshBuilder& b) {
         // The path is 5 m and then about 5 m long, and the section has an area of pi / 4.
         b.Tube({{0, 0, 0}, {0, 5, 0}, {0, 9.9f, 1}}, 0.5f, 0.5f, 48);
     },
     2.5f * kPi},
    {"ellipsoid",
     [](MeshBuilder& b) {
         b.Ellipsoid({0, 2, 0}, {1, 2, 3}, 48);
     },
     8 * kPi},
    {"faceted sphere",
     [](MeshBuilder& b) {
         b.Sphere({0, 0, 0}, 1, 48, Shading::Flat);
     },
     4 * kPi / 3},
    {"torus",
     [](MeshBuilder& b) {
         b.Torus({0, 0, 0}, 2, 0.5f, 48, 48);
     },
     Square(kPi)},
    {"concave extrusion",
     [](MeshBuilder& b) {
         b.Extrude(kLetterL, {0, 0, 2});
     },
     8},
    {"extrusion the other way",
     [](MeshBuilder& b) {
         // Pushing the same outline the other way turns its walls inside out unless the builder
         // reverses them.
         b.Extrude(kLetterL, {0, 0, -2});
     },
     8},
    {"clockwise prism",
     [](MeshBuilder& b) {
         // The prism leaves its base open, and the polygon facing down closes it. The triangle's
         // area is 1 and the height 3.
         b.Prism({{0, 0}, {0, 2}, {1, 0}}, 0, 3).Polygon({{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}, -kUp);
     },
     3},
};

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    for (const Solid& solid : kSolids) {
        SCOPED_TRACE(solid.name);
        // Round shapes are built from flat faces and fall a little short; a circle of 48 sides
        // lacks about 0.3 percent of its area.
        const float tolerance = solid.volume * 0.015f;
        MeshBuilder builder;
        solid.add(builder);
        const auto plain = builder.Build();
        EXPECT_NEAR(Volume(*plain), solid.volume, tolerance);

        // Build() has emptied the builder, so this counts the new solid alone. The scale of -2
        // doubles the volume and mirrors the shape, which would turn the triangles inside out if
        // their order were kept.
        solid.add(builder.Rotate({20, 70, 0}).Scale({-2, 1, 1}));
        EXPECT_NEAR(Volume(*builder.Build()), 2 * solid.volume, 2 * tolerance) << "under a mirroring transform";
        // The transform outlives Build(): the appended copy again has twice the volume, and
        // MirrorX adds its mirror image, which makes four.
        EXPECT_NEAR(Volume(*builder.Append(*plain).MirrorX({}).Build()), 4 * solid.volume, 4 * tolerance);
    }
}

TEST(MeshBuilder, AScopeRestoresBrushAndTransformAndFlipKeepsToItsMark) {
    MeshBuilder builder;
    {
        const auto scope = builder.Scoped();
        builder.Translate({10, 0, 0}).SetSubmesh(1).SetColor(kBlack).Box({0, 0, 0}, Vec3{2});
    }
    const auto mark = builder.Here();
    // Flip turns just what was added after the mark, so the small box counts as -1 beside the 8 of
    // the first one. White, submesh 0 and a place at the origin show that the scope has put
    // everything back.
    const auto mesh = builder.Box({0, 0, 0}, Vec3{1}).Flip(mark).Build();

    EXPECT_EQ(mesh->GetBounds(), (Bounds{{-0.5f, -1, -1}, {11, 1, 1}}));
    EXPECT_EQ(mesh->vertices.back().color, kWhite);
    EXPECT_EQ(mesh->submeshes.at(0).size(), mesh->submeshes.at(1).size());
    EXPECT_NEAR(Volume(*mesh), 8 - 1, 1e-4f);
}

} // namespace
} // namespace fc
