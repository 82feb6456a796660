/*
 * Appends building shapes to a MeshBuilder from plan outlines: walls, lids, soffits and domes.
 * AddBlock joins AddWalls and AddLid, while Grown and Rectangle only compute outlines for such
 * calls. Walls and lids take the colour the caller has already set, and AddLid leaves the layer on
 * Plain.
 */
#include "content/cities/buildings/Pieces.h"

#include <cmath>

namespace fc::content::buildings {
namespace {

constexpr Color kLantern = Color::Hex(0xF2EEE4);

/// Near the ground walls are darker: the occlusion of the street, baked into the vertex colour.
void DarkenLow(MeshBuilder& builder, MeshBuilder::Mark since) {
    builder.Modify(since, [](Vertex& vertex) {
        // Brightness runs from 0.72 at height 0 through 0.86 at 4.5 to full at 9 and above.
        const float share = 0.72f + 0.28f * Clamp01(vertex.position.y / 9.0f);
        vertex.color = vertex.color.Scaled(share).WithAlpha(vertex.color.a);
    });
}

} // namespace

void AddSoffit(MeshBuilder& builder, const Polygon& outline, float height) {
    MeshBuilder::Points points;
    for (const Vec2& point : outline)
        points.push_back(FromPlan(point, height));
    builder.SetLayer(static_cast<int>(Facade::Plain)).Polygon(points, FromPlan(outline[0], height - 10));
}

void AddDome(MeshBuilder& builder, Vec2 centre, float radius, float springing, Color colour, int sides) {
    MeshBuilder::Outline profile;
    for (int i = 0; i <= 5; ++i) {
        // Six points from rim to crown: radius 10 on a springing of 20 starts at 10 out and 20 up,
        // and closes at 29.5, where the lantern begins.
        const float angle = kPi / 2 * static_cast<float>(i) / 5;
        profile.push_back({std::cos(angle) * radius, springing + std::sin(angle) * radius * 0.95f});
    }
    auto scope = builder.Scoped();
    builder.Translate(FromPlan(centre)).SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    builder.Lathe(profile, sides, Shading::Smooth);
    builder.SetColor(kLantern).Cylinder({0, springing + radius * 0.95f, 0}, {0, springing + radius * 1.2f, 0},
                                        radius * 0.12f, radius * 0.1f, 8);
}

Polygon Grown(const Polygon& outline, float metres) {
    Polygon grown;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = outline[(i + count - 1) % count], here = outline[i], after = outline[(i + 1) % count];
        const Vec2 n1 = RightOf(Normalized(here - before)), n2 = RightOf(Normalized(after - here));
        // Mitres the corner so that both edges move by the full distance: at a right angle the
        // divisor is 1, on a straight run 2. The floor of 0.2 keeps very sharp corners from
        // shooting far out.
        grown.push_back(here + (n1 + n2) * (metres / std::max(0.2f, 1 + Dot(n1, n2))));
    }
    return grown;
}

Polygon Rectangle(Vec2 centre, Vec2 along, Vec2 size) {
    const Vec2 x = along * (size.x / 2), y = -RightOf(along) * (size.y / 2);
    // Counter-clockwise, as AddWalls and Grown need; `along` must have unit length.
    return {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
}

void AddWalls(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade, float floors,
              float firstRow, float bayMetres) {
    const MeshBuilder::Mark mark = builder.Here();
    builder.SetLayer(static_cast<int>(facade));
    const float vTop = firstRow * kCell, vBottom = (firstRow + floors) * kCell;
    float u = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Whole bays only, so no window is cut at a corner: 10 m at 3.2 m gives 3 bays, and a 1 m
        // edge still gets one.
        const float bays = std::max(1.0f, std::round(Distance(a, b) / bayMetres));
        builder.Quad(FromPlan(a, bottom), FromPlan(a, top), FromPlan(b, top), FromPlan(b, bottom), {u, vTop},
                     {u + bays * kCell, vBottom});
        u += bays * kCell;
    }
    DarkenLow(builder, mark);
}

void AddLid(MeshBuilder& builder, const Polygon& outline, float height) {
    builder.SetLayer(static_cast<int>(Facade::Plain)).Floor(outline, height);
}

void AddBlock(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade, float floors) {
    AddWalls(builder, outline, bottom, top, facade, floors);
    AddLid(builder, outline, top);
}

} // namespace fc::content::buildings
