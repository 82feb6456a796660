/*
 * Estimates whether buildings hide a box from an eye, using a table of slopes by distance band and
 * ray. The constructor has Raise enter the walls that face the eye, each in the band where it
 * stands, then carries every band's slopes into the farther ones. Hides reads the table only after
 * that, comparing a box with the last band that ends before it. An empty table hides nothing.
 */
#include "engine/render/pipeline/Horizon.h"

#include "engine/render/pipeline/View.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

/// Two pixels apart in a 720-line view; a narrower gap between buildings may be missed.
constexpr int kRays = 2048;
constexpr float kRaysPerRadian = kRays / kTwoPi;
constexpr float kBandEndsMetres[] = {12, 18, 26, 36, 50, 68, 90, 120, 160};
constexpr int kBands = std::size(kBandEndsMetres);
/// Any nearer, and the near clip may cut a wall open.
constexpr float kNearestMetres = 1;

// Rays past either end wrap, so -3 reads entry 2045; the mask needs kRays to be a power of two.
Vec2 RayDirection(int ray) {
    static const std::vector<Vec2> kDirections = [] {
        std::vector<Vec2> directions;
        for (int i = 0; i < kRays; ++i) {
            const float angle = static_cast<float>(i) / kRaysPerRadian;
            directions.emplace_back(std::cos(angle), std::sin(angle));
        }
        return directions;
    }();
    return kDirections[ray & (kRays - 1)];
}

/// In rays; not wrapped.
float Bearing(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRaysPerRadian;
}

/// The turn from one direction to another, in rays.
float Turn(Vec2 from, Vec2 to) {
    // Measuring the angle between the two directions, not subtracting bearings, avoids a jump
    // where atan2 passes from pi to -pi.
    return Bearing({Dot(from, to), Cross(from, to)});
}

/// How many bands end within the distance.
int BandsWithin(float metres) {
    // At 20 m the answer is 2 (12 and 18): a wall there is entered in band 2, which ends at 26,
    // while a box there is tested against band 1, which ends at 18.
    return static_cast<int>(std::ranges::upper_bound(kBandEndsMetres, metres) - std::begin(kBandEndsMetres));
}

} // namespace

Horizon::Horizon(const View& view) : eye(view.eye) {
    if (view.orthographicSize > 0 || Occluders::All().empty())
        return;
    slopes.resize(kBands * kRays);
    for (const Occluders* occluders : Occluders::All()) {
        if (!InMask(view.cullingMask, occluders->Owner().Layer()))
            continue;
        for (const Occluders::Prism& prism : occluders->Prisms())
            if (prism.top > eye.y && Distance(prism.centre, ToPlan(eye)) - prism.radius < kBandEndsMetres[kBands - 1])
                Raise(prism);
    }
    // Rising order matters: the band before already holds the maximum of all nearer ones.
    for (int i = kRays; i < kBands * kRays; ++i)
        slopes[i] = std::max(slopes[i], slopes[i - kRays]);
}

void Horizon::Raise(const Occluders::Prism& prism) {
    const std::size_t count = prism.corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A wall that faces the eye runs clockwise round it.
        const Vec2 from = prism.corners[(i + 1) % count] - ToPlan(eye), to = prism.corners[i] - ToPlan(eye);
        const float span = Cross(from, to);
        if (span <= 0)
            continue;
        const float first = Bearing(from);
        for (int ray = CeilToInt(first), last = FloorToInt(first + Turn(from, to)); ray <= last; ++ray) {
            // Where the ray meets the wall's line: crossing both sides of distance * ray = from +
            // t * (to - from) with (to - from) removes t.
            const float distance = span / Cross(RayDirection(ray), to - from);
            const int band = BandsWithin(distance);
            if (distance < kNearestMetres || band == kBands)
                continue;
            float& slope = slopes[band * kRays + (ray & (kRays - 1))];
            slope = std::max(slope, (prism.top - eye.y) / distance);
        }
    }
}

bool Horizon::Hides(const Bounds& bounds) const {
    if (slopes.empty())
        return false;
    const Vec2 low = ToPlan(bounds.min - eye), high = ToPlan(bounds.max - eye);
    // The plan distance to the box's nearest point, 0 if the eye is above, below or inside it.
    const float distance = Length(glm::max(glm::max(low, -high), Vec2{0}));
    const int band = BandsWithin(distance) - 1;
    // Boxes nearer than 12 m count as visible, which also keeps the division by distance below
    // away from zero.
    if (band < 0)
        return false;

    const Vec2 centre = (low + high) / 2.0f;
    float left = 0, right = 0;
    for (Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        const float turn = Turn(centre, corner);
        left = std::max(left, turn);
        right = std::min(right, turn);
    }
    const float rise = std::max(0.0f, bounds.max.y - eye.y) / distance;
    const float bearing = Bearing(centre);
    // Rounded outwards, where Raise rounds inwards, and one ray that does not clear the box's top
    // is enough to show it. A ray without walls holds 0, which is never above rise.
    for (int ray = FloorToInt(bearing + right), last = CeilToInt(bearing + left); ray <= last; ++ray)
        if (slopes[band * kRays + (ray & (kRays - 1))] <= rise)
            return false;
    return true;
}

} // namespace fc
