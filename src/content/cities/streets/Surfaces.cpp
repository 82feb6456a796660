#include "content/cities/streets/Surfaces.h"

namespace fc::content::streets {

void UseSurface(MeshBuilder& builder, Color color, RoadLayer layer) {
    builder.SetColor(color);
    builder.brush.layer = static_cast<int>(layer);
    builder.brush.uvPerMetre = Vec2{1 / RoadLayerRepeatMetres(layer)};
}

constexpr float kSliverSquareMetres = 1e-4f;

void FlatTriangle(MeshBuilder& builder, Vec2 a, Vec2 b, Vec2 c, float height) {
    const float area = Cross(b - a, c - a);
    if (std::abs(area) < kSliverSquareMetres)
        return;
    // Counter-clockwise on the map looks clockwise from above, in this left-handed world.
    if (area > 0)
        builder.Triangle(FromPlan(a, height), FromPlan(c, height), FromPlan(b, height));
    else
        builder.Triangle(FromPlan(a, height), FromPlan(b, height), FromPlan(c, height));
}

void FlatQuad(MeshBuilder& builder, Vec2 a, Vec2 b, Vec2 c, Vec2 d, float height) {
    // The two halves share their diagonal's corners when they face the same way, as nearly every quad does: four
    // corners instead of six, which the streets' memory and vertex work feel.
    const float first = Cross(b - a, c - a), second = Cross(c - a, d - a);
    if (std::min(std::abs(first), std::abs(second)) >= kSliverSquareMetres && (first > 0) == (second > 0)) {
        // Counter-clockwise on the map looks clockwise from above, in this left-handed world.
        if (first > 0)
            std::swap(b, d);
        builder.Quad(FromPlan(a, height), FromPlan(b, height), FromPlan(c, height), FromPlan(d, height));
        return;
    }
    FlatTriangle(builder, a, b, c, height);
    FlatTriangle(builder, a, c, d, height);
}

void FlatStrip(MeshBuilder& builder, const std::vector<Vec2>& first, const std::vector<Vec2>& second, float height) {
    for (size_t i = 0; i + 1 < first.size() && i + 1 < second.size(); ++i)
        FlatQuad(builder, first[i], second[i], second[i + 1], first[i + 1], height);
}

void Riser(MeshBuilder& builder, Vec2 from, Vec2 to, float bottom, float top, Vec2 towards) {
    if (Distance(from, to) < 1e-3f)
        return;
    const Vec2 facing = RightOf(Normalized(to - from));
    if (Dot(facing, towards) < 0)
        std::swap(from, to);
    // Bottom left, top left, top right, bottom right as seen from the front.
    builder.Quad(FromPlan(from, bottom), FromPlan(from, top), FromPlan(to, top), FromPlan(to, bottom));
}

void PaintLine(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float height) {
    if (Distance(from, to) < 1e-3f)
        return;
    const Vec2 side = RightOf(Normalized(to - from)) * (width / 2);
    FlatQuad(builder, from - side, from + side, to + side, to - side, height);
}

void PaintDashes(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float dash, float period, float height) {
    const float length = Distance(from, to);
    if (length < 1e-3f)
        return;
    const Vec2 along = (to - from) / length;
    for (float start = 0; start < length; start += period)
        PaintLine(builder, from + along * start, from + along * std::min(start + dash, length), width, height);
}

} // namespace fc::content::streets
