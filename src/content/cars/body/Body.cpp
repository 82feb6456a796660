/*
 * Builds a car's body as one surface that is cut and added to step by step. The constructor lofts
 * the lower body and sets the greenhouse on it, then opens the cabin and the load bed, lays on the
 * trim, draws the shut lines and cuts the wheel arches. How many of these steps run depends on the
 * detail asked for. LoadBody keeps the fully detailed result under the car's name.
 */
#include "content/cars/body/Body.h"

#include "content/cars/body/Marks.h"
#include "content/cars/body/ShutLines.h"
#include "content/cars/body/WheelArches.h"
#include "engine/scene/Resources.h"

namespace fc::content::cars {
namespace {

/// Cuts a box out of a deck and lines it down to a floor.
Surface Hollow(Surface& deck, const Region& opening, float floorHeight, Finish finish) {
    // The piece taken out is kept, because the walls probe it for the height at which the deck
    // stood.
    const Surface lid = deck.Take(FromAbove().Only(Zone::Deck), opening);
    const std::vector<Vec2>& corners = opening.Corners();
    Surface tub;
    Face floor{{}, Zone::Applied, finish};
    for (int i = 0; i < opening.EdgeCount(); ++i) {
        // Openings reach past the middle line to x = -1; clamping brings those corners back to x =
        // 0. An edge that then lies on the middle line gets no wall.
        const Vec2 from = glm::max(corners[i], {0, corners[i].y}), next = corners[(i + 1) % corners.size()];
        const Vec2 to = glm::max(next, {0, next.y});
        floor.corners.push_back({FromPlan(from, floorHeight), kUp, {}});
        if (from.x == 0 && to.x == 0)
            continue;
        // Several steps per wall let its top edge follow a curved or sloping deck.
        constexpr int kSteps = 4;
        // Depends on the direction in which the corners run: an edge from (0.7, 0) to (0.7, 1)
        // gives (-1, 0, 0), towards the middle.
        const Vec3 inwards = Normalized(Vec3{from.y - to.y, 0, to.x - from.x});
        const auto at = [&](int step, bool top) {
            const Vec2 plan = Lerp(from, to, float(step) / kSteps);
            return Corner{FromPlan(plan, top ? lid.Probe(FromAbove(), plan).position.y : floorHeight), inwards, {}};
        };
        for (int step = 0; step < kSteps; ++step)
            tub.Bridge(at(step, false), at(step + 1, false), at(step, true), at(step + 1, true), Zone::Applied, finish);
    }
    tub.faces.push_back(floor);
    return tub;
}

/// What is left of the deck under the glass becomes the top of the dashboard, the window sills and the parcel shelf.
void OpenCabin(Body& body) {
    // Each stretch of the outline that runs rearwards by more than a millimetre takes the strip of
    // deck between itself and the middle line.
    const std::vector<Vec2>& foot = body.greenhouse.Foot();
    Surface inside;
    for (std::size_t i = 0; i + 1 < foot.size(); ++i) {
        const Vec2 a = foot[i], b = foot[i + 1];
        if (a.y - b.y > 0.001f)
            inside.Add(body.shell.Take(FromAbove().Only(Zone::Deck), Region({{-1, a.y}, a, b, {-1, b.y}})));
    }
    const CabinLayout& layout = body.layout;
    const float halfWidth = body.shape.halfWidth - body.shape.design.haunch - body.shape.design.shoulder - 0.06f;
    const Region opening = Region::Box({-1, layout.bulkhead}, {halfWidth, layout.dashboard + 0.1f});
    const Surface tub = Hollow(inside, opening, layout.floorHeight, Finish::Lining);
    // Retagged only after Hollow, which looks for Deck faces; as Applied, the cabin is passed over
    // by later cuts into the deck.
    body.shell.Add(inside.Set(Finish::Lining).Set(Zone::Applied)).Add(tub);
}

void OpenLoadBed(Body& body) {
    constexpr float kWallMetres = 0.05f;
    const BodyShape& shape = body.shape;
    const float rear = shape.size.tail + shape.design.tailBow + shape.design.tailCorner + 0.08f;
    const Region opening =
        Region::Box({-1, rear}, {shape.DeckHalfWidthAt(rear + 0.1f) - kWallMetres, shape.size.cabinRear - kWallMetres});
    // Two centimetres above the wheel arch, whose top is an arch radius over the wheel's centre:
    // 0.34 + 0.38 + 0.02 = 0.74.
    const float floorHeight = shape.size.wheelRadius + shape.archRadius + 0.02f;
    body.shell.Add(Hollow(body.shell, opening, floorHeight, Finish::Plastic));
}

} // namespace

// The layout, greenhouse and shell are made from the shape, so it must stay declared before them
// in the class.
Body::Body(const BodyDesign& design, Detail detail)
    : shape(design, detail), layout(shape), greenhouse(shape), shell(shape.LoftLowerBody()) {
    shell.Add(greenhouse.Build(layout));
    if (detail == Detail::Full)
        OpenCabin(*this);
    if (detail == Detail::Far)
        return;
    if (design.Has("bed"))
        OpenLoadBed(*this);
    for (const std::string& name : design.trim)
        if (const Ornament* ornament = FindOrnament(name))
            for (const Mark& mark : *ornament)
                ApplyMark(shell, shape, mark);
    if (detail == Detail::Full)
        DrawShutLines(shell, shape, layout);
    CutWheelArches(shell, shape);
}

std::shared_ptr<const Body> LoadBody(CarName car) {
    const std::string name = EnumName(car);
    // The detail is not part of the key, so a body of another detail must not be cached under this
    // name.
    return Resources::Cached<Body>(name, [&] { return std::make_shared<Body>(GetBodyDesign(name), Detail::Full); });
}

} // namespace fc::content::cars
