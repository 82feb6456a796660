/*
 * Builds the cabin as a Dome between two matching outlines, the foot on the deck and the eaves at
 * the roof, then cuts the glass out of it. The constructor fixes both outlines and the chart
 * distances that the window cuts are measured in. Build lofts the skin, gives it its roof finish
 * and only then cuts the screens and side windows. The BodyShape is held by reference and must
 * outlive this object.
 */
#include "content/cars/body/Greenhouse.h"

namespace fc::content::cars {
namespace {

constexpr float kRoofCrownMetres = 0.04f;
constexpr float kSillMetres = 0.012f;
constexpr float kPillarRadiusMetres = 0.055f;

/// One level line: how far up and how far from the foot towards the eaves it lies.
struct CabinRow {
    // The coarsest detail that has this row: Far keeps two rows, Traffic three and Full all six.
    Detail from;
    float chart, height, inward;
};

constexpr CabinRow kCabinRows[] = {{Detail::Far, 0, 0, 0},
                                   {Detail::Full, 0.3f, 0.345f, 0.25f},
                                   {Detail::Full, 0.58f, 0.65f, 0.51f},
                                   {Detail::Far, Greenhouse::kFrameTop, 0.895f, 0.77f},
                                   {Detail::Full, 0.93f, 0.965f, 0.885f},
                                   {Detail::Traffic, 1, 1, 1}};

// Foot and eaves are both traced with these steps, so that equal indices belong to the same column
// of wall.
PlanOutline::Steps StepsFor(Detail detail) {
    switch (detail) {
        case Detail::Far: return {1, 1, 1};
        case Detail::Traffic: return {1, 1, 2};
        default: return {4, 2, 6};
    }
}

} // namespace

Greenhouse::Greenhouse(const BodyShape& body) : shape(body), steps(StepsFor(body.detail)) {
    const BodyDesign& design = shape.design;
    roofFront = shape.size.cabinFront - design.screenRun;
    roofRear = shape.size.cabinRear + design.backRun;
    // Somewhat more than the upright height, as the walls lean; it turns chart heights into metres
    // for the cuts.
    wallHeight = (design.height - shape.size.beltHeight) * 1.15f;

    // A cabin that reaches the tail has to follow the tail's curve; one that tapers to a point narrows with it.
    const float reachesTail = InverseLerp(0.5f, 0.1f, design.deck);
    // With a deck of 0.3 reachesTail is 0.5, so the rear bow is at least half of the tail's. A
    // tail corner of 0.4 then gives a cabin corner halfway between 0.1 and 0.3, that is 0.2.
    const float rearBow = std::max(design.backBow, design.tailBow * reachesTail);
    const float rearCorner = Lerp(0.1f, design.tailCorner * 0.75f, reachesTail);
    const float boatTail = 0.16f * InverseLerp(0.7f, 1.3f, design.backRun);
    // The haunch is taken off over the whole length, so the cabin fits the deck at its narrowest
    // between the axles.
    const float widest = shape.halfWidth - design.haunch - design.shoulder - kSillMetres;
    const auto footHalfWidthAt = [&](float z) {
        const float narrowed = widest - boatTail * Square(InverseLerp(roofRear + 0.4f, shape.size.cabinRear, z));
        // The deck's width falls to 0 round the tail. Sampling it no further back than this keeps
        // the cabin's side from pinching in there.
        const float clearOfTail = std::max(z, shape.size.tail + design.tailBow + design.tailCorner + 0.12f);
        return std::min(narrowed, shape.DeckHalfWidthAt(clearOfTail) - kSillMetres);
    };
    foot = PlanOutline{{shape.size.cabinFront, design.screenBow, kPillarRadiusMetres},
                       {shape.size.cabinRear, rearBow, rearCorner},
                       footHalfWidthAt}
               .Trace(steps);
    // The traced corners and faces can still overhang the deck, so each point is held inside it at
    // its own z. Points only ever move inwards, and those on the centre line stay at 0.
    for (Vec2& point : foot)
        point.x = std::clamp(shape.DeckHalfWidthAt(point.y) - kSillMetres, 0.0f, point.x);
    // Has to follow the clamping, or the chart would not match the final foot.
    distances = DistancesAlong(foot);

    // RoofHeight divides by this, so it is valid only from here on.
    roofHalfWidth = widest - design.tumble;
    const auto eavesHalfWidthAt = [&](float z) {
        return roofHalfWidth - 0.035f * Square(InverseLerp((roofFront + roofRear) / 2, roofRear, z));
    };
    eaves = PlanOutline{{roofFront, design.screenBow * 0.3f, kPillarRadiusMetres},
                        {roofRear, rearBow * 0.4f, rearCorner * 0.7f},
                        eavesHalfWidthAt}
                .Trace(steps);
}

float Greenhouse::RoofHeight(Vec2 plan) const {
    const BodyDesign& design = shape.design;
    const float peak = Lerp(roofFront, roofRear, 0.42f);
    // The roof peaks 42% of the way back and falls by roofArch to its front end and by roofDrop to
    // its rear. For a roof 1.2 m long room is 0.86, so a drop of 0.08 becomes about 0.069 m.
    const float fall = plan.y > peak ? design.roofArch * Square((plan.y - peak) / (roofFront - peak))
                                     : design.roofDrop * Square((plan.y - peak) / (roofRear - peak));
    // A short roof cannot fall as far as a long one without looking humped.
    const float room = Lerp(0.3f, 1, InverseLerp(0.4f, 1.4f, roofFront - roofRear));
    return design.height - fall * room - kRoofCrownMetres * Square(plan.x / roofHalfWidth);
}

Vec3 Greenhouse::FrontRoofCorner() const {
    // The front face and corner take up the indices before this one, and the straight side starts
    // on it.
    const Vec2 plan = eaves[steps.face + steps.corner];
    return FromPlan(plan, RoofHeight(plan));
}

Vec3 Greenhouse::RearRoofCorner() const {
    const Vec2 plan = eaves[steps.face + steps.corner + steps.side];
    return FromPlan(plan, RoofHeight(plan));
}

Surface Greenhouse::Loft() const {
    constexpr float kRootMetres = 0.012f;
    Dome dome{{}, [this](Vec2 plan) { return RoofHeight(plan); }, {0}};
    if (shape.detail == Detail::Full)
        dome.lidShares = {0.6f, 0};
    // Coarse decks are flatter than the true curve, so the walls must reach further down into them.
    const float root = shape.detail == Detail::Full ? kRootMetres : kRootMetres + shape.design.crown / 2;
    for (const CabinRow& row : kCabinRows) {
        if (row.from > shape.detail)
            continue;
        // Far has no row at the eaves, so its upper row is raised to the full roof height to meet
        // the lid, though it stays at 77% of the way in.
        const bool last = shape.detail == Detail::Far && row.chart > 0;
        Dome::Ring& ring = dome.rings.emplace_back();
        for (std::size_t i = 0; i < foot.size(); ++i) {
            const float y = Lerp(shape.DeckHeight(foot[i]) - root, RoofHeight(eaves[i]), last ? 1 : row.height);
            ring.points.push_back({FromPlan(Lerp(foot[i], eaves[i], row.inward), y), {}, {distances[i], row.chart}});
        }
    }
    return dome.Skin(Zone::Cabin, Zone::Roof);
}

// Below full detail the glass is a copy of the whole frame laid over an uncut wall, and pane and
// frameFinish go unused. At full detail the frame is taken out of the wall and the pane out of the
// frame, so nothing overlaps.
void Greenhouse::CutWindow(Surface& skin, const Region& frame, const Region& pane, Finish frameFinish) const {
    constexpr float kGlassDepthMetres = 0.008f;
    const View view = Unrolled(wallHeight).Only(Zone::Cabin);
    if (shape.detail != Detail::Full) {
        skin.Add(skin.Copy(view, frame).Set(Finish::Glass).Set(Zone::CabinApplied).Lift(kGlassDepthMetres));
        return;
    }
    Surface surround = skin.Take(view, frame).Set(frameFinish);
    Surface glass = surround.Take(view, pane);
    skin.Add(surround).Add(glass.Set(Finish::Glass));
}

void Greenhouse::CutScreens(Surface& skin) const {
    const float bottom = 0.07f * wallHeight, top = kFrameTop * wallHeight;
    const float round = shape.detail == Detail::Full ? 0.03f : 0;
    const float screenEdge = distances[steps.face];
    // The boxes reach a metre past the centre line so that the glass runs right up to it, where
    // the other half continues.
    CutWindow(skin, Region::Box({-1, -1}, {screenEdge, top}),
              Region::Box({-1, bottom}, {screenEdge - 0.025f, top - 0.012f}, round), Finish::Gloss);

    // A long sloping back is glazed only in its upper part.
    const float backBottom = wallHeight * Lerp(0.08f, 0.24f, InverseLerp(0.9f, 1.4f, shape.design.backRun));
    const float backEdge = distances[distances.size() - 1 - steps.face], beyond = distances.back() + 1;
    CutWindow(skin, Region::Box({backEdge, backBottom}, {beyond, top}),
              Region::Box({backEdge + 0.03f, backBottom + 0.018f}, {beyond, top - 0.018f}, round), Finish::Gloss);
}

void Greenhouse::CutSideWindows(Surface& skin, const CabinLayout& layout) const {
    constexpr float kFrameMetres = 0.02f, kPostMetres = 0.085f;
    const BodyDesign& design = shape.design;
    const int first = steps.face + steps.corner, last = first + steps.side;
    const float front = distances[first], rear = distances[last], top = kFrameTop * wallHeight;
    // The chart measures along the foot; up at the frames, the same stretch of it is this much shorter.
    const float shrink = Lerp(1, Distance(eaves[first], eaves[last]) / (rear - front), 0.77f);
    const auto outline = [&](float inset) {
        const Vec2 head{rear - (design.pillarTop - 0.06f + inset) / shrink, top - inset};
        const Vec2 heel{rear - design.pillar + 0.04f - inset, kSillMetres + inset};
        std::vector<Vec2> corners{heel, {front + inset, heel.y}, {front + inset / shrink, head.y}, head};
        if (design.kink > 0.1f && shape.detail == Detail::Full) {
            // The kink lies on the original line from heel to head; the heel then moves forwards.
            // A kink of 0.3 puts the bend 30% of the way up and the heel 0.23 m further forward.
            corners.push_back(Lerp(heel, head, design.kink));
            corners.front().x -= 0.08f + design.kink * 0.5f;
        }
        return Region(corners);
    };
    CutWindow(skin, outline(0), outline(kFrameMetres), design.frame);
    if (shape.detail == Detail::Far)
        return;

    std::vector<float> posts{layout.doors.front().rear};
    // A stretched car has fixed panes between its doors: edges at -0.2 and -1.4 get another post
    // at -0.8.
    if (design.stretch > 0)
        posts.insert(posts.end(), {layout.doors.back().front, (layout.doors.back().front + posts.front()) / 2});
    if (layout.doors.size() > 1)
        posts.push_back(layout.doors.back().rear);
    // The chart range leaves out the front and rear screens, which are glass too and would also be
    // hit from the side.
    const View panes = FromSide().Only([&](const Face& face) {
        const float along = face.corners.front().chart.x;
        return face.finish == Finish::Glass && along > front - 0.001f && along < rear + 0.001f;
    });
    for (const float z : posts) {
        const Region post = Region::Box({z - kPostMetres / 2, 0}, {z + kPostMetres / 2, design.height});
        // At full detail the post replaces a strip of glass; in traffic it is laid over the glass
        // instead.
        if (shape.detail == Detail::Full)
            skin.Add(skin.Take(panes, post).Set(Finish::Gloss));
        else if (z == posts.front() || design.backRun < 0.65f)
            skin.Add(skin.Copy(panes, post).Set(Finish::Paint).Lift(0.006f));
    }
}

Surface Greenhouse::Build(const CabinLayout& layout) const {
    Surface skin = Loft();
    // Either branch must come before the windows are cut: setting the finish of the whole skin
    // later would paint over the glass.
    if (shape.design.roof == Finish::Panorama)
        skin.Add(skin.Take([](const Face& face) { return face.zone == Zone::Roof; }).Set(Finish::Panorama));
    else
        skin.Set(shape.design.roof);
    CutScreens(skin);
    CutSideWindows(skin, layout);
    return skin;
}

} // namespace fc::content::cars
