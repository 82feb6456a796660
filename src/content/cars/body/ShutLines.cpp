/*
 * Draws panel gaps as thin strips copied from the shell and lifted just above it, and cuts a door
 * out along the same lines. The drawn gaps and the cut share DoorBox and ArchMargin, so a removed
 * door matches its outline. HandleCentre likewise serves both the drawn handle and DoorHandle.
 */
#include "content/cars/body/ShutLines.h"

#include "content/cars/body/Greenhouse.h"
#include "content/cars/body/Marks.h"
#include "content/cars/body/WheelArches.h"

namespace fc::content::cars {
namespace {

constexpr float kGapMetres = 0.009f;
constexpr float kHandleLevel = 0.8f, kHandleLengthMetres = 0.17f, kHandleFromEdgeMetres = 0.2f;

float DoorBottom(const BodyShape& shape) {
    return shape.design.clearance + shape.WallHeight(0) * 0.1f;
}

/// A door keeps this far from the rear wheel opening.
std::vector<Vec2> ArchMargin(const BodyShape& shape) {
    return ArchOutline(shape, shape.rearAxle, 0.115f);
}

Region DoorBox(const BodyShape& shape, CabinLayout::Door door) {
    return Region::Box({door.rear, DoorBottom(shape)}, {door.front, shape.design.height});
}

Vec2 HandleCentre(const BodyShape& shape, CabinLayout::Door door) {
    // The result is a share of the wheelbase, counted from the rear axle: with the door's rear
    // edge 0.3 m ahead of the axle and a wheelbase of 2.5 m, it is (0.3 + 0.2) / 2.5 = 0.2.
    return {(door.rear + kHandleFromEdgeMetres - shape.rearAxle) / shape.size.wheelbase, kHandleLevel};
}

Surface DoorGaps(const Surface& wall, const BodyShape& shape, CabinLayout::Door door, bool withFrontEdge) {
    const float bottom = DoorBottom(shape), top = shape.design.height;
    std::vector<Vec2> path{{door.rear, top}, {door.rear, bottom}, {door.front, bottom}};
    if (withFrontEdge)
        path.emplace_back(door.front, top);
    Surface gaps = wall.CopyAlong(FromSide(), path, kGapMetres);
    // The straight lines are cut away inside the arch margin, and a strip along that margin,
    // trimmed to the door box, closes the outline again.
    gaps.Take(FromSide(), Region(ArchMargin(shape)));
    return gaps.Add(wall.CopyAlong(FromSide(), ArchMargin(shape), kGapMetres).Copy(FromSide(), DoorBox(shape, door)));
}

Surface LidGaps(const Surface& shell, const BodyShape& shape) {
    const BodyDesign& design = shape.design;
    const View above = PanelMap(shape, Panel::Bonnet).view;
    // Only a positive rake moves the front edge of the bonnet back; a negative one counts as zero.
    const float lip = shape.size.nose - std::max(design.noseRake, 0.0f) - design.noseRound - 0.12f;
    const float edge = shape.halfWidth * (design.noseY < 0.62f ? 0.4f : 0.62f);
    const Vec2 bonnet[] = {{shape.halfWidth * 0.72f, shape.size.cabinFront - design.screenBow * 0.7f},
                           {edge, lip - design.noseBow * 0.4f},
                           {edge * 0.55f, lip - design.noseBow * 0.1f},
                           {0, lip}};
    Surface gaps = shell.CopyAlong(above, bonnet, kGapMetres);

    const PanelMap tail(shape, Panel::Tail);
    const Vec2 lid[] = {tail.ToView({0, 0.49f}), tail.ToView({0.56f, 0.49f}), tail.ToView({0.66f, 0.62f}),
                        tail.ToView({0.68f, 1})};
    gaps.Add(shell.CopyAlong(tail.view, lid, kGapMetres));
    // The line across the deck starts where the one on the tail ends, so that panel point is
    // turned into a plan position (x, z).
    const Vec2 start = ToPlan(tail.Probe(shell, {0.68f, 1}).position);
    const Vec2 boot[] = {start, {start.x + 0.04f, shape.size.cabinRear + design.backBow}};
    return gaps.Add(shell.CopyAlong(above.Only(Zone::Deck), boot, kGapMetres));
}

} // namespace

void DrawShutLines(Surface& shell, const BodyShape& shape, const CabinLayout& layout) {
    const Surface wall = shell.Copy([](const Face& face) { return face.zone == Zone::Wall; });
    Surface gaps = LidGaps(shell, shape);
    float lastEdge = shape.size.nose;
    for (const CabinLayout::Door door : layout.doors) {
        // Neighbouring doors share one line: a door that starts exactly where the last one ended
        // uses the rear gap already drawn. This relies on the doors being listed from front to
        // rear.
        gaps.Add(DoorGaps(wall, shape, door, door.front != lastEdge));
        lastEdge = door.rear;

        const Vec2 centre = HandleCentre(shape, door), half{kHandleLengthMetres / 2 / shape.size.wheelbase, 0.016f};
        ApplyMark(shell, shape,
                  {.panel = Panel::Side,
                   .points = Region::Box(centre - half, centre + half).Corners(),
                   .depth = 0.018f,
                   .finish = shape.design.frame});
    }
    // As Applied, the strips are passed over by later filters for Wall. The 2 mm lift keeps them
    // from coinciding with the faces they were copied from.
    shell.Add(gaps.Set(Finish::Seam).Set(Zone::Applied).Lift(0.002f));
}

Surface TakeDoor(Surface& shell, const BodyShape& shape, CabinLayout::Door door) {
    const float innerX = shape.DeckHalfWidthAt(door.front) - 0.2f;
    const View side = FromSide().Only([&](const Face& face) {
        // Cabin faces go with the door only if they face sideways and lie wholly within the height
        // of the window frame. Other faces outside the roof are judged by how far out their centre
        // is, which leaves the far inner parts of the shell alone.
        if (face.zone == Zone::Cabin) {
            const auto inFrame = [](const Corner& corner) { return corner.chart.y < Greenhouse::kFrameTop + 0.01f; };
            return face.Normal().x > 0.6f && std::ranges::all_of(face.corners, inFrame);
        }
        return face.zone != Zone::Roof && face.Centre().x > innerX;
    });
    Surface leaf = shell.Take(side, DoorBox(shape, door));
    // The box can reach into the arch margin; what falls there goes back to the shell, so the
    // bodywork round the wheel stays when the door is gone.
    shell.Add(leaf.Take(FromSide(), Region(ArchMargin(shape))));
    return leaf;
}

Vec3 DoorHandle(const Surface& shell, const BodyShape& shape, CabinLayout::Door door) {
    return PanelMap(shape, Panel::Side).Probe(shell, HandleCentre(shape, door)).position;
}

} // namespace fc::content::cars
