/*
 * Derives the car's width, sill and deck curves from a design's figures and lofts the lower body
 * between them. The constructor traces the plan outline, then WallPoint moves each outline point
 * inwards for every wall row in use and sets its height between SillHeight and DeckHeight. Those
 * curves read only members set before the constructor's body runs, while DeckHalfWidthAt reads the
 * finished top ring and works only after that. z grows towards the nose and is 0 midway between
 * the axles.
 */
#include "content/cars/body/BodyShape.h"

namespace fc::content::cars {
namespace {

constexpr float kArchGapMetres = 0.032f;
/// The least metal above a wheel opening; a low bonnet swells over the wheel to keep it.
constexpr float kFenderDepthMetres = 0.085f;
constexpr float kFenderReachMetres = 1.05f;

/// One level line of the body's wall. The last five say how much of the design's figure of that name draws it in.
struct WallRow {
    // The coarsest detail that has this row: Far uses three rows, Traffic five and Full all ten.
    Detail from;
    float chart, height;
    /// Metres drawn in at the sides and at the ends of every body.
    float sideTuck, endTuck;
    float scallop, shoulder, bumperStep, rake, round;
    bool crease = false;
};

// clang-format off
constexpr WallRow kWallRows[] = {
    {Detail::Far,     0.00f, 0.000f, 0.060f, 0.060f, 0.00f, 0.00f, 0, 0.00f, 0.00f},
    {Detail::Full,    0.08f, 0.080f, 0.022f, 0.022f, 0.00f, 0.00f, 0, 0.00f, 0.00f, true},
    {Detail::Traffic, 0.26f, 0.275f, 0.010f, 0.004f, 1.00f, 0.00f, 0, 0.00f, 0.00f},
    {Detail::Full,    0.46f, 0.485f, 0.000f, 0.000f, 0.55f, 0.00f, 0, 0.00f, 0.00f},
    {Detail::Full,    0.52f, 0.540f, 0.000f, 0.000f, 0.36f, 0.00f, 1, 0.06f, 0.00f},
    {Detail::Far,     0.72f, 0.770f, 0.000f, 0.000f, 0.00f, 0.00f, 1, 0.52f, 0.08f, true},
    {Detail::Full,    0.81f, 0.865f, 0.000f, 0.000f, 0.00f, 0.17f, 1, 0.73f, 0.21f},
    {Detail::Traffic, 0.88f, 0.935f, 0.000f, 0.000f, 0.00f, 0.38f, 1, 0.88f, 0.40f},
    {Detail::Full,    0.94f, 0.980f, 0.000f, 0.000f, 0.00f, 0.65f, 1, 0.97f, 0.67f},
    {Detail::Far,     1.00f, 1.000f, 0.000f, 0.000f, 0.00f, 1.00f, 1, 1.00f, 1.00f},
};
// clang-format on

struct Density {
    PlanOutline::Steps steps;
    // Handed to Dome as its lidShares; each list ends in 0 so that the deck closes on the centre
    // line.
    std::vector<float> deckShares;
};

// At full detail a longer car gets more segments along its side: 4.5 m gives 15 - 2 = 13.
Density DensityFor(Detail detail, float length) {
    constexpr float kSideStepMetres = 0.3f;
    switch (detail) {
        case Detail::Far: return {{1, 1, 2}, {0}};
        case Detail::Traffic: return {{1, 2, 4}, {0}};
        default: return {{3, 4, RoundToInt(length / kSideStepMetres) - 2}, {0.8f, 0.56f, 0.36f, 0}};
    }
}

/// 1 at the centre, easing to 0 at `reach` either side of it.
float Bell(float value, float centre, float reach) {
    return SmoothStep(reach, 0, std::abs(value - centre));
}

/// A fall that starts gently and steepens, as a bonnet does.
float Droop(float t) {
    // The two factors add up to 1, so the fall is complete at t = 1; halfway it is 0.18 + 0.08 =
    // 0.26.
    return 0.36f * t + 0.64f * t * t * t;
}

Vec3 WallPoint(const BodyShape& shape, const WallRow& row, Vec2 plan) {
    constexpr float kEndReachMetres = 1.1f;
    const BodyDesign& design = shape.design;
    const float nearWheel = std::max(Bell(plan.y, shape.frontAxle, 0.9f), Bell(plan.y, shape.rearAxle, 1.0f));
    const bool betweenAxles = plan.y < shape.frontAxle && plan.y > shape.rearAxle;
    // Both branches give a quarter of the scallop at an axle, so the wall has no step where they
    // meet.
    const float scallop = design.scallop * (betweenAxles ? 1 - 0.75f * nearWheel : 0.25f * nearWheel);
    const float sideInset = row.sideTuck + row.scallop * scallop + row.shoulder * design.shoulder;

    // Counts in full 0.2 m from an end and is nil 1.1 m from it. With a rake of -0.1 the bottom
    // row is pulled in by 0.1 m and the rows from chart 0.72 up by nothing.
    const auto endInset = [&](float z, float rake, float round) {
        // A forward lean is made by pulling the chin in, so that the body keeps its length.
        const float lean = rake >= 0 ? rake * row.rake : -rake * (1 - std::min(row.chart / 0.72f, 1.0f));
        const float inset = row.endTuck + row.bumperStep * design.bumperStep + lean + row.round * round;
        return inset * InverseLerp(kEndReachMetres, 0.2f, std::abs(z - plan.y));
    };
    const Vec2 drawnIn{plan.x * (1 - sideInset / shape.halfWidth),
                       plan.y - endInset(shape.size.nose, design.noseRake, design.noseRound) +
                           endInset(shape.size.tail, design.tailRake, design.tailRound)};
    // This is the x that the top row ends up with, so that row lies exactly on the deck. The rows
    // below take their share of the same height.
    const float edgeX = plan.x * (1 - design.shoulder / shape.halfWidth);
    return FromPlan(drawnIn, Lerp(shape.SillHeight(plan.y), shape.DeckHeight({edgeX, drawnIn.y}), row.height));
}

} // namespace

// The members are initialised in the order of their declaration, which lets rearAxle use
// frontAxle.
BodyShape::BodyShape(const BodyDesign& source, Detail level)
    : design(source), detail(level), size(Measure(source)), halfWidth(source.width / 2),
      frontAxle(source.wheelbase / 2), rearAxle(-frontAxle), archRadius(source.wheelRadius + kArchGapMetres) {
    const Density density = DensityFor(detail, design.length);
    plan = PlanOutline{
        {size.nose, design.noseBow, design.noseCorner},
        {size.tail, design.tailBow, design.tailCorner},
        [this](float z) {
            return HalfWidthAt(z);
        }}.Trace(density.steps);
    // Measured before the rows are drawn in, so a column of points has the same chart x in every
    // row.
    distances = DistancesAlong(plan);

    lowerBody.lidShares = density.deckShares;
    for (const WallRow& row : kWallRows) {
        if (row.from > detail)
            continue;
        Dome::Ring& ring = lowerBody.rings.emplace_back(Dome::Ring{{}, row.crease});
        for (std::size_t i = 0; i < plan.size(); ++i)
            ring.points.push_back({WallPoint(*this, row, plan[i]), {}, {distances[i], row.chart}});
    }
}

// Each branch gives the plain half width at the axles, so the three stretches join there; the
// haunch is taken off only between them.
float BodyShape::HalfWidthAt(float z) const {
    if (z > frontAxle)
        return halfWidth - design.taper * Square((z - frontAxle) / design.overhang) * 1.6f;
    if (z < rearAxle)
        return halfWidth - design.taper * Square((z - rearAxle) / (size.tail - rearAxle)) * 1.4f;
    return halfWidth - design.haunch * (1 - std::max(Bell(z, frontAxle, 1.1f), Bell(z, rearAxle, 1.3f)));
}

float BodyShape::SillHeight(float z) const {
    const float chinRise = design.clearance * 0.2f, tailRise = 0.05f + design.clearance * 0.3f;
    return design.clearance + chinRise * InverseLerp(frontAxle, size.nose, z) +
           tailRise * InverseLerp(rearAxle, size.tail, z);
}

float BodyShape::BeltHeight(float z) const {
    // The belt is cowlY at the cowl and hipY at the hip, from whichever side it is reached.
    // Keeping the hip at least 0.7 m ahead of the tail leaves room for the last fall.
    const float cowl = size.cabinFront - design.screenBow, hip = std::max(size.cabinRear, size.tail + 0.7f);
    if (z > cowl)
        return Lerp(design.cowlY, design.noseY, Droop(InverseLerp(cowl, size.nose - design.noseRound, z)));
    if (z > hip)
        return Lerp(design.cowlY, design.hipY, InverseLerp(cowl, hip, z));
    return Lerp(design.hipY, design.tailY, Square(InverseLerp(hip, size.tail, z)));
}

float BodyShape::DeckHeight(Vec2 at) const {
    constexpr float kRidgeMetres = 0.014f;
    const float z = at.y, across = std::abs(at.x) / (halfWidth - design.shoulder);
    const auto swell = [&](float axle) {
        // The wheel's centre is one wheel radius above the ground, so the opening's top is at
        // wheelRadius + archRadius. A 0.33 m wheel needs 0.33 + 0.362 + 0.085 = 0.777 m; over a
        // belt of 0.72 m the swell is at least 0.057 m.
        const float needed = design.wheelRadius + archRadius + kFenderDepthMetres - BeltHeight(axle);
        return std::max(design.fender, needed) * Bell(z, axle, kFenderReachMetres);
    };
    const float fenders = (swell(frontAxle) + swell(rearAxle)) * Lerp(0.1f, 1, SmoothStep(0.3f, 0.85f, across));
    const float onBonnet = SmoothStep(size.nose, size.nose - 0.7f, z) * SmoothStep(0, size.cabinFront, z);
    const float ridge = kRidgeMetres * onBonnet * SmoothStep(0.6f, 0.3f, across);
    // The camber flattens at the very ends, where the deck's edge runs across the car.
    const float camber = design.crown * Lerp(0.55f, 1, std::min(size.nose - z, z - size.tail) / 0.8f);
    return BeltHeight(z) + camber * (1 - Square(across)) + fenders + ridge;
}

// Walks the top ring from the front and interpolates in the first segment that reaches back to z.
// It follows the straight segments actually built, not the smooth curve, and gives 0 behind the
// tail.
float BodyShape::DeckHalfWidthAt(float z) const {
    const std::vector<Corner>& edge = lowerBody.rings.back().points;
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const Vec3 a = edge[i].position, b = edge[i + 1].position;
        if (z >= b.z)
            return Lerp(a.x, b.x, InverseLerp(a.z, b.z, z));
    }
    return 0;
}

float BodyShape::WallHeight(float z) const {
    return DeckHeight({halfWidth * 0.7f, z}) - SillHeight(z);
}

Surface BodyShape::LoftLowerBody() const {
    // lidHeight captures this, so it is set on a local copy; a copied BodyShape then never holds a
    // function bound to another object.
    Dome dome = lowerBody;
    dome.lidHeight = [this](Vec2 at) { return DeckHeight(at); };
    return dome.Skin(Zone::Wall, Zone::Deck);
}

} // namespace fc::content::cars
