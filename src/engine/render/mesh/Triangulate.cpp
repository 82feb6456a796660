#include "engine/render/mesh/Triangulate.h"

#include <numeric>

namespace fc {
namespace {

/// Whether the corner can be cut off: it is convex and no other corner lies in the triangle.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left, Vec2 a, Vec2 b, Vec2 c,
           float winding) {
    if (Cross(b - a, c - b) * winding <= 0)
        return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) * winding >= 0 && Cross(c - b, p - b) * winding >= 0 &&
               Cross(a - c, p - c) * winding >= 0;
    });
}

} // namespace

float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    const float winding = Sign(SignedArea(outline));
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);

    std::size_t corner = 0, misses = 0;
    while (left.size() >= 3) {
        corner %= left.size();
        const std::uint32_t a = left[(corner + left.size() - 1) % left.size()], b = left[corner],
                            c = left[(corner + 1) % left.size()];
        const bool ear = IsEar(outline, left, outline[a], outline[b], outline[c], winding);
        // A whole round without an ear means that only slivers remain; dropping corners then makes sure of an end.
        if (ear || ++misses > left.size()) {
            if (ear)
                triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        }
        ++corner;
    }
    return triangles;
}

} // namespace fc
