/*
 * Traces half outlines and skins a stack of rings into a wall with a lid. PlanOutline::Trace
 * supplies the path that callers turn into rings; Dome::Skin then shades the rings, bridges
 * neighbours into strips and closes the top towards the centre line. All rings need the same
 * number of points in the same order, because strips join them by index.
 */
#include "content/cars/body/Dome.h"

namespace fc::content::cars {
namespace {

/// From the centre line across the face and round the corner; `outwards` is 1 at the front and -1 at the rear.
std::vector<Vec2> TraceEnd(const PlanOutline& outline, PlanOutline::End end, float outwards, PlanOutline::Steps steps) {
    // The corner runs further along the side than across the face: a corner of 0.2 takes 0.2 m of
    // the face but 0.23 m of the side.
    constexpr float kCornerLengthPerRadius = 1.15f;
    const float halfWidth = outline.halfWidthAt(end.z - outwards * end.bow);
    const auto onFace = [&](float x) { return Vec2{x, end.z - outwards * end.bow * Square(x / halfWidth)}; };

    std::vector<Vec2> points;
    for (int i = 0; i <= steps.face; ++i)
        points.push_back(onFace((halfWidth - end.corner) * float(i) / float(steps.face)));

    const float sideZ = end.z - outwards * (end.bow + end.corner * kCornerLengthPerRadius);
    const Vec2 start = points.back(), tip = onFace(halfWidth), finish{outline.halfWidthAt(sideZ), sideZ};
    // A quadratic curve from the face to the side, pulled towards the tip where the two would have
    // met. With one step it is a single straight cut.
    for (int i = 1; i <= steps.corner; ++i) {
        const float t = float(i) / float(steps.corner);
        points.push_back(Lerp(Lerp(start, tip, t), Lerp(tip, finish, t), t));
    }
    return points;
}

Vec3 LidNormal(const Dome& dome, Vec2 plan) {
    constexpr float kReachMetres = 0.04f;
    // Samples both sides of the point, so lidHeight must also answer for points just past the edge
    // and across the centre line. A height that is even in x gives a normal without sideways lean
    // at x = 0.
    const auto fall = [&](Vec2 step) { return dome.lidHeight(plan - step) - dome.lidHeight(plan + step); };
    return Normalized(Vec3{fall({kReachMetres, 0}), 2 * kReachMetres, fall({0, kReachMetres})});
}

/// A ring with its normals, as seen by the strip of wall above it (`towards` 1) or below it (-1).
std::vector<Corner> Shade(const Dome& dome, std::size_t row, float towards) {
    constexpr float kLidShareOfEdgeNormal = 0.65f;
    const std::vector<Corner>& ring = dome.rings[row].points;
    const std::vector<Corner>& below = dome.rings[row > 0 ? row - 1 : row].points;
    const std::vector<Corner>& above = dome.rings[std::min(row + 1, dome.rings.size() - 1)].points;

    std::vector<Corner> shaded = ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 here = ring[i].position;
        // On the centre line the direction is forced square to it, so the normal has no x and the
        // mirrored half joins without a seam.
        Vec3 along = i == 0 ? kRight : -kRight;
        if (i > 0 && i + 1 < ring.size())
            along = Normalized(Normalized(here - ring[i - 1].position) + Normalized(ring[i + 1].position - here));
        // On a crease along the side the bias is 1 or -1, which leaves only the slope of the strip
        // being shaded. Round the ends it fades to 0 and both slopes count equally.
        const float bias = dome.rings[row].crease ? towards * SmoothStep(0.5f, 0.95f, -along.z) : 0;
        const Vec3 rising =
            Normalized(here - below[i].position) * (1 - bias) + Normalized(above[i].position - here) * (1 + bias);
        shaded[i].normal = Normalized(Cross(along, rising));
        if (row + 1 == dome.rings.size())
            shaded[i].normal = Normalized(Lerp(shaded[i].normal, LidNormal(dome, ToPlan(here)), kLidShareOfEdgeNormal));
    }
    return shaded;
}

void AddStrip(Surface& skin, const std::vector<Corner>& lower, const std::vector<Corner>& upper, Zone zone) {
    for (std::size_t i = 0; i + 1 < lower.size(); ++i)
        skin.Bridge(lower[i], lower[i + 1], upper[i], upper[i + 1], zone, Finish::Paint);
}

} // namespace

std::vector<Vec2> PlanOutline::Trace(Steps steps) const {
    std::vector<Vec2> points = TraceEnd(*this, front, 1, steps);
    const std::vector<Vec2> rearPoints = TraceEnd(*this, rear, -1, steps);
    const float sideStart = points.back().y, sideEnd = rearPoints.back().y;
    for (int i = 1; i < steps.side; ++i) {
        const float z = Lerp(sideStart, sideEnd, float(i) / float(steps.side));
        points.emplace_back(halfWidthAt(z), z);
    }
    // The rear is traced from its centre outwards, so it is added backwards. The straight side
    // thus runs from index face + corner to face + corner + side.
    points.insert(points.end(), rearPoints.rbegin(), rearPoints.rend());
    return points;
}

std::vector<float> DistancesAlong(const std::vector<Vec2>& path) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        distances.push_back(distances.back() + Distance(path[i - 1], path[i]));
    return distances;
}

// Needs at least one ring and a lidHeight. Wall rings are shaded once for each strip they touch,
// so that a crease can have two normals.
Surface Dome::Skin(Zone wallZone, Zone lidZone) const {
    Surface skin;
    for (std::size_t row = 0; row + 1 < rings.size(); ++row)
        AddStrip(skin, Shade(*this, row, 1), Shade(*this, row + 1, -1), wallZone);

    const std::vector<Corner> edge = Shade(*this, rings.size() - 1, -1);
    std::vector<Corner> outer = edge;
    for (const float share : lidShares) {
        std::vector<Corner> inner = edge;
        // The two points on the centre line stay as they are.
        for (std::size_t i = 1; i + 1 < inner.size(); ++i) {
            // Only x shrinks, so shares of 0.6 and 0 give one strip from the edge to 60% of its x
            // and another from there to the centre line.
            const Vec2 plan = ToPlan(edge[i].position) * Vec2{share, 1};
            inner[i].position = FromPlan(plan, lidHeight(plan));
            inner[i].normal = LidNormal(*this, plan);
        }
        AddStrip(skin, outer, inner, lidZone);
        outer = std::move(inner);
    }
    return skin;
}

} // namespace fc::content::cars
