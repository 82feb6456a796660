/*
 * Builds convex outlines and prepares them for clipping. Each factory ends in the constructor,
 * which rounds the corners if asked, puts them in anticlockwise order, and then derives one inward
 * normal per edge and the bounding box. The order must be settled before the normals are taken,
 * because Depth relies on their direction.
 */
#include "content/cars/body/Region.h"

namespace fc::content::cars {
namespace {

std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius) {
    constexpr float kSmallestCurveMetres = 0.022f;
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto along = [&](Vec2 neighbour) {
            // The cap of 0.45 leaves a tenth of a side between the cuts made from its two ends, so
            // they cannot cross.
            return Lerp(corner, neighbour, std::min(radius / Distance(corner, neighbour), 0.45f));
        };
        const Vec2 start = along(outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 end = along(outline[(i + 1) % outline.size()]);
        rounded.push_back(start);
        // The extra point is the middle of the quadratic curve from start to end that the corner
        // steers.
        if (radius > kSmallestCurveMetres)
            rounded.push_back((start + end) / 4.0f + corner / 2.0f);
        rounded.push_back(end);
    }
    return rounded;
}

} // namespace

Region::Region(std::vector<Vec2> outline, float cornerRadius)
    : corners(cornerRadius > 0 ? Rounded(outline, cornerRadius) : std::move(outline)) {
    const int count = EdgeCount();
    float area = 0;
    for (int i = 0; i < count; ++i)
        area += Cross(corners[i], corners[(i + 1) % count]);
    if (area < 0)
        std::ranges::reverse(corners);

    low = high = corners.front();
    for (int i = 0; i < count; ++i) {
        const Vec2 along = Normalized(corners[(i + 1) % count] - corners[i]);
        // A quarter turn to the left points inside: an edge along (1, 0) gets (0, 1).
        inward.emplace_back(-along.y, along.x);
        low = glm::min(low, corners[i]);
        high = glm::max(high, corners[i]);
    }
}

Region Region::Box(Vec2 low, Vec2 high, float cornerRadius) {
    return Region({low, {high.x, low.y}, high, {low.x, high.y}}, cornerRadius);
}

Region Region::Disc(Vec2 centre, float radius, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        // With 4 sides, the half step puts the first corner at 45 degrees, so the sides lie square
        // to the axes.
        const float angle = kTwoPi * (float(i) + 0.5f) / float(sides);
        outline.push_back(centre + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return Region(std::move(outline));
}

Region Region::Stroke(Vec2 from, Vec2 to, float width) {
    const Vec2 along = Normalized(to - from) * (width / 2), across{-along.y, along.x};
    // Running a little past each end closes the gap where two strokes meet.
    from -= along * 0.6f;
    to += along * 0.6f;
    return Region({from - across, to - across, to + across, from + across});
}

bool Region::Overlaps(Vec2 boxLow, Vec2 boxHigh) const {
    return boxLow.x < high.x && boxHigh.x > low.x && boxLow.y < high.y && boxHigh.y > low.y;
}

} // namespace fc::content::cars
