/*
 * Opens the body over each wheel and lines the hole. For each axle, ArchOutline gives the opening
 * in the side view, the edge of the hole is found on the uncut wall or built by Flare, the skin
 * inside is cut away, and Well runs inwards from that same edge. Sharing the edge is what makes
 * the lining meet the bodywork. Full detail adds the flares and a floor.
 */
#include "content/cars/body/WheelArches.h"

namespace fc::content::cars {
namespace {

float WellWallX(const BodyShape& shape) {
    constexpr float kSteeringRoomMetres = 0.13f;
    // This is the inner side of the tyre, less the room to steer: a track of 1.5 m and a wheel 0.2
    // m wide give 0.65 - 0.13 = 0.52 m from the centre line.
    return (shape.size.track - shape.size.wheelWidth) / 2 - kSteeringRoomMetres;
}

// Joins two rows of corners point by point, so b needs at least as many as a. The ends are left
// open.
void AddBand(Surface& into, const std::vector<Corner>& a, const std::vector<Corner>& b, Finish finish) {
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        into.faces.push_back({{a[i], a[i + 1], b[i + 1], b[i]}, Zone::Applied, finish});
}

/// The lip round an opening: it swells out of the body to a flat edge that lies flush with the tyre.
Surface Flare(const Surface& wall, const BodyShape& shape, float axle, std::vector<Corner>& innerEdge) {
    const BodyDesign& design = shape.design;
    const bool moulded = design.arches == Finish::Paint;
    // A painted arch with a flare of 0.05 reaches 0.018 + 0.025 + 0.03 = 0.073 m beyond the
    // opening.
    const float edgeWidth = moulded ? 0.018f : 0.05f, reach = edgeWidth + 0.025f + design.flare * 0.6f;
    const std::vector<Vec2> inner = ArchOutline(shape, axle, 0), edge = ArchOutline(shape, axle, edgeWidth),
                            root = ArchOutline(shape, axle, reach);
    std::vector<Corner> outerEdge, crest, foot;
    // The three outlines differ only in margin, so they have equally many points and index i means
    // the same place on each.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const Corner onBody = wall.Probe(FromSide(), root[i]);
        // The edge sits three quarters of the way from the wall to the full half width, plus the
        // flare: 0.8 and 0.88 m with a flare of 0.05 give 0.86 + 0.05 = 0.91 m.
        const float x = Lerp(wall.Probe(FromSide(), inner[i]).position.x, shape.halfWidth, 0.75f) + design.flare;
        const Vec2 radial = Normalized(root[i] - inner[i]);
        const Vec3 outwards{0, radial.y, radial.x};
        innerEdge.push_back({{x, inner[i].y, inner[i].x}, Normalized(kRight - outwards * 0.1f), onBody.chart});
        outerEdge.push_back({{x, edge[i].y, edge[i].x}, Normalized(kRight + outwards * 0.1f), onBody.chart});
        // The crest repeats the position of the outer edge with a normal that leans further out,
        // which gives a visible crease between the flat edge and the swelling.
        crest.push_back({outerEdge.back().position, Normalized(kRight + outwards * 0.75f), onBody.chart});
        foot.push_back(onBody);
    }
    Surface flare;
    AddBand(flare, innerEdge, outerEdge, design.arches);
    AddBand(flare, crest, foot, design.arches);
    return flare;
}

Surface Well(const std::vector<Corner>& edge, const BodyShape& shape, float axle) {
    std::vector<Corner> mouth, depth;
    Face back{{}, Zone::Applied, Finish::Void};
    for (const Corner& corner : edge) {
        const Vec3 at = corner.position, inwards = Normalized(Vec3{0, shape.size.wheelRadius - at.y, axle - at.z});
        // Further in, the bonnet may be lower than the top of the opening.
        const float ceiling = shape.DeckHeight({WellWallX(shape), at.z}) - 0.03f;
        mouth.push_back({at, inwards, {}});
        // If the opening is 0.68 m high here and the deck 0.66 m, the inner end drops to 0.63 m,
        // so the well does not poke through the deck.
        depth.push_back({{WellWallX(shape), std::min(at.y, ceiling), at.z}, inwards, {}});
        back.corners.push_back({depth.back().position, kRight, {}});
    }
    Surface well{{back}};
    AddBand(well, mouth, depth, Finish::Void);
    return well;
}

Surface Floor(const BodyShape& shape) {
    Surface floor;
    const auto addPan = [&](float front, float rear, float halfWidth) {
        const auto at = [&](float x, float z) { return Corner{{x, shape.SillHeight(z) + 0.01f, z}, -kUp, {}}; };
        floor.Bridge(at(0, front), at(halfWidth, front), at(0, rear), at(halfWidth, rear), Zone::Applied, Finish::Void);
    };
    // The first pan is narrow, to pass between the wells for nearly the whole length; the second
    // is wider and fills the space between the wheels.
    addPan(shape.size.nose - shape.design.noseBow - 0.15f, shape.size.tail + shape.design.tailBow + 0.15f,
           WellWallX(shape));
    addPan(shape.frontAxle - shape.archRadius, shape.rearAxle + shape.archRadius, shape.HalfWidthAt(0) - 0.07f);
    return floor;
}

} // namespace

std::vector<Vec2> ArchOutline(const BodyShape& shape, float axle, float margin) {
    const int steps = shape.detail == Detail::Full ? 12 : 5;
    // A lower power makes the arch squarer: with archSquare at 1 it is 0.58, and the point at 45
    // degrees moves from 0.71 to about 0.82 of the radius on both axes.
    const float radius = shape.archRadius + margin, power = 1 - 0.42f * shape.design.archSquare;
    // The sign is handled apart, because a negative number has no real fractional power.
    const auto squared = [&](float unit) { return Sign(unit) * std::pow(std::abs(unit), power) * radius; };
    std::vector<Vec2> outline;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * float(i) / float(steps);
        outline.emplace_back(axle + squared(std::cos(angle)), shape.size.wheelRadius + squared(std::sin(angle)));
    }
    // The cap keeps the end points below the start of the arc, which is at wheel radius height,
    // even where the sill is higher.
    const auto onSill = [&](float z) { return Vec2{z, std::min(shape.SillHeight(z), shape.size.wheelRadius - 0.01f)}; };
    outline.insert(outline.begin(), onSill(axle + radius));
    outline.push_back(onSill(axle - radius));
    return outline;
}

void CutWheelArches(Surface& shell, const BodyShape& shape) {
    // Copied before the first cut, so that probes for both axles meet an unbroken wall.
    const Surface wall = shell.Copy([](const Face& face) { return face.zone == Zone::Wall; });
    const View outerSkin = FromSide().Only(
        [&](const Face& face) { return face.zone != Zone::Deck && face.Centre().x > WellWallX(shape); });
    for (const float axle : {shape.frontAxle, shape.rearAxle}) {
        std::vector<Vec2> opening = ArchOutline(shape, axle, 0);
        std::vector<Corner> edge;
        if (shape.detail == Detail::Full) {
            shell.Add(Flare(wall, shape, axle, edge));
        } else {
            for (const Vec2& point : opening)
                edge.push_back(wall.Probe(FromSide(), point));
        }
        // Lowering the ends to the ground also removes skin below the sill. It must wait until the
        // edge has been made, as that needs the true sill points.
        opening.front().y = opening.back().y = 0;
        shell.Take(outerSkin, Region(opening));
        // The well lies within the opening's outline, so it is added only after the cut.
        shell.Add(Well(edge, shape, axle));
    }
    if (shape.detail == Detail::Full)
        shell.Add(Floor(shape));
}

} // namespace fc::content::cars
