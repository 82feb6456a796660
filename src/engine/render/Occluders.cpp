/*
 * Turns building footprints into upright prisms with an enclosing circle, dropping those that are
 * small or not convex.
 */
#include "engine/render/Occluders.h"

#include "engine/render/mesh/Triangulate.h"

namespace fc {
namespace {

constexpr float kSmallestAreaSquareMetres = 20;

bool IsConvex(const std::vector<Vec2>& corners) {
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
        // With edges normalized this is the sine of the turn, so nearly straight corners pass
        // whatever their edge lengths.
        if (Cross(Normalized(b - a), Normalized(c - b)) < -1e-3f)
            return false;
    }
    return true;
}

} // namespace

void Occluders::Add(std::vector<Vec2> footprint, float top) {
    // IsConvex accepts left turns only, so the winding is settled first.
    if (SignedArea(footprint) < 0)
        std::ranges::reverse(footprint);
    if (SignedArea(footprint) < kSmallestAreaSquareMetres || !IsConvex(footprint))
        return;

    Vec2 centre{0};
    for (Vec2 corner : footprint)
        centre += corner / static_cast<float>(footprint.size());
    float radius = 0;
    // Reaching the farthest corner makes the circle enclose the whole footprint.
    for (Vec2 corner : footprint)
        radius = std::max(radius, Distance(corner, centre));
    prisms.push_back({std::move(footprint), centre, radius, top});
}

} // namespace fc
