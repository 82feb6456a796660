/*
 * Draws a design's marks on the shell as raised, sunken or inlaid pieces. PanelMap ties a panel's
 * own coordinates to a view of the shell, MakeStencil turns a mark into regions in that view, and
 * Draw cuts or copies the surface there and repeats this for the marks within. Finished pieces go
 * into Zone::Applied, which the panel views refuse, so later marks are cut from the body and not
 * from earlier layers.
 */
#include "content/cars/body/Marks.h"

namespace fc::content::cars {
namespace {

/// The gap between layers. Traffic is seen from further away, where the depth buffer is coarser.
float LayerGap(const BodyShape& shape) {
    return shape.detail == Detail::Full ? 0.0035f : 0.008f;
}

bool IsLamp(Finish finish) {
    // Relies on the lamp finishes standing together in Finish, from Led to Clear.
    return finish >= Finish::Led && finish <= Finish::Clear;
}

/// A mark ready to be cut.
struct Stencil {
    View view;
    std::vector<Region> regions;
};

// The size is used at every detail for lines and discs, but for polygons only at full detail. A
// line of n points gives n - 1 regions, each cut separately.
Stencil MakeStencil(const Surface& base, const BodyShape& shape, const PanelMap& map, const Mark& mark, int copy) {
    const bool full = shape.detail == Detail::Full;
    std::vector<Vec2> points;
    for (const Vec2& point : mark.points)
        points.push_back(map.ToView(point + mark.copyStep * float(copy)));

    Stencil stencil{map.view, {}};
    if (mark.shape == Mark::Shape::Polygon) {
        stencil.regions.emplace_back(points, full ? mark.size : 0);
    } else if (mark.shape == Mark::Shape::Line) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            stencil.regions.push_back(Region::Stroke(points[i], points[i + 1], mark.size));
    } else {
        // A disc is projected straight on, so that it stays round wherever it falls.
        const Corner centre = base.Probe(map.view, points.front());
        const bool onEnd = mark.panel == Panel::Nose || mark.panel == Panel::Tail;
        // A view from the end meets both nose and tail, so faces must belong to the panel, face
        // roughly the same way and lie within 0.5 m of the centre. The captures are copies because
        // the view outlives this call.
        stencil.view = (onEnd ? FromEnd() : FromAbove()).Only([map, centre](const Face& face) {
            return map.view.accepts(face) && Dot(face.Normal(), centre.normal) > 0.2f &&
                   std::abs(face.Centre().z - centre.position.z) < 0.5f;
        });
        const int sides = !full ? 6 : mark.size > 0.05f ? 12 : 8;
        stencil.regions.push_back(Region::Disc(stencil.view.project(centre), mark.size, sides));
    }
    return stencil;
}

/// Returns what the mark adds to `base`, out of which a sunken mark or an inlay is cut.
Surface Draw(Surface& base, const BodyShape& shape, const PanelMap& map, const Mark& mark) {
    constexpr float kLowestWallMetres = 0.007f;
    const bool full = shape.detail == Detail::Full;
    // Below full detail every mark that is not an inlay becomes a flat layer, and no holes are
    // cut.
    const float depth = full ? mark.depth : 0;
    PanelMap ownMap = map;
    // Inner marks are cut from the piece alone. The panel's own filter could refuse it, as the one
    // for Top asks for paint and the piece has a new finish.
    ownMap.view = map.view.OfEverything();

    Surface added;
    for (int copy = 0; copy < mark.copies; ++copy) {
        const Stencil stencil = MakeStencil(base, shape, map, mark, copy);
        for (const Region& region : stencil.regions) {
            if (mark.inlay) {
                // An inlay only changes the finish in place; its depth and inner marks are not
                // used.
                base.Add(base.Take(stencil.view, region).Set(mark.finish));
                continue;
            }
            Surface piece = depth < 0 ? base.Take(stencil.view, region) : base.Copy(stencil.view, region);
            const float height = depth < 0 ? depth : depth + LayerGap(shape);
            piece.Set(mark.finish);
            // A depth of 0.01 gets a rim and one of -0.005 does not. The rim is made before the
            // lift, while the piece is still at its starting level.
            if (std::abs(depth) > kLowestWallMetres)
                added.Add(piece.Rim(stencil.view, region, height).Set(depth < 0 ? Finish::Plastic : mark.finish));
            // Lifting before the inner marks stacks them on the piece: at full detail two flat
            // layers lie 0.0035 and 0.007 m up. The piece is added last because inner marks may
            // cut into it.
            piece.Lift(height);
            for (const Mark& inner : mark.marks)
                if (full || IsLamp(inner.finish) || inner.finish == Finish::Void)
                    added.Add(Draw(piece, shape, ownMap, inner));
            added.Add(piece);
        }
    }
    return added.Set(Zone::Applied);
}

} // namespace

PanelMap::PanelMap(const BodyShape& shape, Panel panel) {
    const CarDimensions& size = shape.size;
    const auto fromAbove = [&](float rear, float front, bool withRoof) {
        view = FromAbove().Only([withRoof](const Face& face) {
            const bool body = face.zone == Zone::Deck || (face.zone == Zone::Wall && face.Normal().y > 0.3f);
            return body ||
                   (withRoof && face.finish == Finish::Paint && face.zone != Zone::Wall && face.zone < Zone::Applied);
        });
        origin = {0, rear};
        scale = {shape.halfWidth, front - rear};
    };
    switch (panel) {
        case Panel::Nose:
            scale = {shape.halfWidth, shape.WallHeight(size.nose - 0.2f) * 1.08f};
            view = Unrolled(scale.y).Only(Zone::Wall);
            break;
        case Panel::Tail:
            // The chart ends at the rear centre, so the tail is measured backwards from there.
            // With a girth of 5.2 and a half width of 0.9, an x of 0.5 falls at 4.75.
            origin = {shape.Girth(), 0};
            scale = {-shape.halfWidth, shape.WallHeight(size.tail + 0.2f) * 1.08f};
            view = Unrolled(scale.y).Only(Zone::Wall);
            break;
        case Panel::Side:
            // An x of 0 is the rear axle and 1 the front axle. Real z is used instead of chart
            // distance, so marks keep their place relative to the wheels.
            origin = {shape.rearAxle, 0};
            scale = {size.wheelbase, shape.WallHeight(0) * 1.07f};
            view = {[height = scale.y](const Corner& corner) {
                        return Vec2{corner.position.z, corner.chart.y * height};
                    },
                    [](const Face& face) { return face.zone == Zone::Wall && std::abs(face.Normal().z) < 0.6f; }};
            break;
        case Panel::Bonnet: fromAbove(size.cabinFront, size.nose, false); break;
        case Panel::Boot: fromAbove(size.tail, size.cabinRear, false); break;
        case Panel::Top: fromAbove(size.tail, size.nose, true); break;
    }
}

void ApplyMark(Surface& shell, const BodyShape& shape, const Mark& mark) {
    // Draw may cut holes in the shell first; what it returns is added afterwards, so copies of one
    // mark never cut into each other's raised pieces.
    shell.Add(Draw(shell, shape, PanelMap(shape, mark.panel), mark));
}

} // namespace fc::content::cars
