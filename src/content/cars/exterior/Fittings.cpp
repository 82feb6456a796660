/*
 * Adds the bolt-on parts that a body design lists in its trim, such as wings, racks and rails,
 * along with door mirrors for every car. AddFittings looks each name up in a table of functions,
 * lets the function model the right half and then mirrors the new faces to the left. The functions
 * take their positions from the body's deck, roof and tail, so that one fitting suits different
 * shapes. They share a single mesh builder, so a function that moves the builder's transform does
 * so inside a scope.
 */
#include "content/cars/exterior/Fittings.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/body/Marks.h"

#include <map>

namespace fc::content::cars {
namespace {

using Points = MeshBuilder::Points;

// Each fitting adds its right half.

Vec3 OnRoof(const Body& body, Vec2 plan) {
    return FromPlan(plan, body.greenhouse.RoofHeight(plan));
}

// Lofts with flat faces, then smooths the normals across edges of less than 35 degrees, which
// keeps the sharper ones crisp. The mark limits the smoothing to this loft and leaves earlier
// parts of the mesh alone.
void CrispLoft(MeshBuilder& mesh, const std::vector<Points>& rings) {
    const MeshBuilder::Mark start = mesh.Here();
    mesh.Loft(rings, Shading::Flat).SmoothNormals(start, 35);
}

Finish RoofFinish(const Body& body) {
    // Parts in the roof's colour can't be made of a panorama roof, so they fall back to paint.
    return body.shape.design.roof == Finish::Panorama ? Finish::Paint : body.shape.design.roof;
}

void Mirror(MeshBuilder& mesh, const Body& body) {
    // The foot stands on the deck's outer edge, 10 cm behind the front edge of the first door.
    const float z = body.layout.doors.front().front - 0.1f;
    const Vec3 foot = OnDeck(body, body.shape.DeckHalfWidthAt(z), z);
    const float scale = body.shape.design.height > 1.7f ? 1.2f : 1;
    const auto scope = mesh.Scoped();
    // The scale follows the move to the foot, so a mirror on a body taller than 1.7 m grows from
    // its foot: the head then stands 0.168 m out instead of 0.14.
    mesh.Translate(foot).Scale(Vec3{scale});
    Use(mesh, Finish::Gloss).Beam({0, -0.01f, 0.02f}, {0.09f, 0.04f, 0}, {0.05f, 0.022f});
    mesh.Translate({0.14f, 0.075f, -0.035f}).Rotate({0, 14, 0});
    const auto ring = [](float size, float depth) {
        Points points;
        for (const Vec2& p : {Vec2{-0.08f, -0.04f},
                              {-0.075f, 0.035f},
                              {-0.03f, 0.052f},
                              {0.07f, 0.05f},
                              {0.1f, 0.02f},
                              {0.09f, -0.025f},
                              {0.04f, -0.045f}})
            points.emplace_back(p * size, depth);
        return points;
    };
    // The outline shrinks as it goes forward, to 92% at 45 mm and half at 85 mm, which rounds the
    // housing. The glass is a smaller outline 3 mm behind its open back, leaving a rim.
    Use(mesh, RoofFinish(body)).Loft({ring(1, 0), ring(0.92f, 0.045f), ring(0.5f, 0.085f)});
    Use(mesh, Finish::Glass).SetColor(Color::Hex(0x566572)).Polygon(ring(0.88f, -0.003f), -kForward);
}

void Lip(MeshBuilder& mesh, const Body& body) {
    const PanelMap tail(body.shape, Panel::Tail);
    std::vector<Points> rings;
    // x is the share of the half width and y the share of the full lift. The tip rises 50 mm at
    // the centre, 35 mm at 0.8 and 2.5 mm at 0.95, so the lip fades out before the corner.
    for (const Vec2& station : {Vec2{0, 1}, {0.3f, 1}, {0.58f, 0.95f}, {0.8f, 0.7f}, {0.95f, 0.05f}}) {
        const Vec3 edge = tail.Probe(body.shell, {station.x, 0.99f}).position;
        const Vec3 tip = edge + Vec3{0, 0.05f, -0.06f} * station.y;
        // The front edge is sunk 4 mm into the deck so that no gap shows.
        rings.push_back(
            {OnDeck(body, edge.x, edge.z + 0.1f) - kUp * 0.004f, tip, tip - kUp * 0.012f, edge - kUp * 0.03f});
    }
    Use(mesh, body.shape.design.roof == Finish::Gloss ? Finish::Gloss : Finish::Paint);
    CrispLoft(mesh, rings);
}

void Visor(MeshBuilder& mesh, const Body& body) {
    // A flatter rear window gets a longer visor: a backRun of 0.4 gives 0.2 m.
    const float reach = 0.1f + body.shape.design.backRun * 0.25f;
    const Vec3 corner = body.greenhouse.RearRoofCorner();
    const float centreZ = body.greenhouse.Eaves().back().y;
    std::vector<Points> rings;
    for (const float share : {0.0f, 0.45f, 0.8f, 1.0f}) {
        // The square bends the edge in a curve that is level at the centre line; at the corner it
        // has covered 45% of the way from the centre's z to the corner's.
        const Vec2 edge{corner.x * share, Lerp(centreZ, corner.z, 0.45f * Square(share))};
        const Vec3 top = OnRoof(body, edge), tip = top + Vec3{0, -0.022f, -reach};
        rings.push_back(
            {OnRoof(body, edge + Vec2{0, 0.12f}), top + kUp * 0.006f, tip, tip - kUp * 0.018f, top - kUp * 0.09f});
    }
    Use(mesh, RoofFinish(body));
    CrispLoft(mesh, rings);
}

/// Along the roof at a share of its width and a height above it.
Points RoofLine(const Body& body, float share, float height) {
    const Vec3 front = body.greenhouse.FrontRoofCorner(), rear = body.greenhouse.RearRoofCorner();
    Points line;
    // The share narrows the line across the car but leaves its position along the car alone. Rack
    // picks its bars by index, so these stations must keep their order.
    for (const float t : {0.03f, 0.1f, 0.37f, 0.65f, 0.92f, 1.0f})
        line.push_back(OnRoof(body, ToPlan(Lerp(front, rear, t)) * Vec2{share, 1}) + kUp * height);
    return line;
}

void Rails(MeshBuilder& mesh, const Body& body) {
    Points rail = RoofLine(body, 0.97f, 0.036f);
    // Brings both ends from 36 mm above the roof to 9 mm below it, so the rail dips into the roof
    // instead of ending in the air.
    rail.front().y -= 0.045f;
    rail.back().y -= 0.045f;
    Use(mesh, body.shape.design.frame == Finish::Chrome ? Finish::Chrome : Finish::Plastic)
        .Tube(rail, 0.018f, 0.018f, 4);
}

void Rack(MeshBuilder& mesh, const Body& body) {
    Rails(mesh, body);
    const Points rail = RoofLine(body, 1.0f, 0.065f);
    // Leaves out both ends and the station at 0.37, so bars lie at 0.1, 0.65 and 0.92. They start
    // on the centre line, where the mirrored half joins them.
    for (std::size_t i = 1; i + 1 < rail.size(); ++i)
        if (i != 2)
            Use(mesh, Finish::Plastic).Beam(rail[i] * Vec3{0, 1, 1}, rail[i] + kRight * 0.04f, {0.06f, 0.025f});
}

void LightBar(MeshBuilder& mesh, const Body& body) {
    // Half of a bar one metre wide: the box is 0.5 wide and centred at 0.25, so its inner end lies
    // on the centre line. Its three lenses begin at 0.015, 0.175 and 0.335, each 0.14 wide.
    const Vec3 centre = OnRoof(body, body.greenhouse.Eaves().front() - Vec2{0, 0.07f}) + Vec3{0.25f, 0.02f, 0};
    Use(mesh, Finish::Plastic).Box(centre, {0.5f, 0.075f, 0.09f});
    for (const float x : {-0.165f, -0.005f, 0.155f})
        Use(mesh, Finish::Lens).Box(centre + Vec3{x, 0.008f, 0.045f}, {0.14f, 0.04f, 0.008f});
}

void Spare(MeshBuilder& mesh, const Body& body) {
    const float radius = body.shape.size.wheelRadius * 0.86f;
    const auto scope = mesh.Scoped();
    // Tips the lathe's axis to point backwards. The wheel starts 90 mm ahead of the tail, and its
    // cap ends 175 mm behind it.
    mesh.Translate({0, body.shape.design.tailY - 0.06f, body.shape.size.tail + 0.09f}).Rotate({-90, 0, 0});
    Use(mesh, Finish::Plastic)
        .Lathe({{radius, 0}, {radius, 0.19f}, {radius - 0.04f, 0.23f}, {radius * 0.72f, 0.23f}}, 20);
    Use(mesh, Finish::Paint).Lathe({{radius * 0.72f, 0.23f}, {radius * 0.62f, 0.255f}, {0, 0.265f}}, 20);
}

void Steps(MeshBuilder& mesh, const Body& body) {
    const BodyShape& shape = body.shape;
    // Leaves 10 cm free at each arch: a wheelbase of 2.7 and an arch radius of 0.4 give a step of
    // 1.7.
    const float length = shape.size.wheelbase - 2 * shape.archRadius - 0.2f;
    Use(mesh, Finish::Silver)
        .BevelledBox({shape.halfWidth - 0.03f, shape.size.clearance - 0.01f, 0}, {0.18f, 0.045f, length}, 0.015f);
}

void SidePipes(MeshBuilder& mesh, const Body& body) {
    const BodyShape& shape = body.shape;
    const float end = shape.frontAxle - shape.archRadius - 0.1f, y = shape.size.clearance + 0.03f;
    const float x = shape.HalfWidthAt(0) + 0.01f;
    // The front end starts 10 cm further in and 4 cm higher, so the pipe seems to come out from
    // under the body.
    Use(mesh, Finish::Chrome).Tube({{x - 0.1f, y + 0.04f, end}, {x, y, end - 0.14f}, {x, y, -end}}, 0.04f, 0.045f, 8);
}

void RollBar(MeshBuilder& mesh, const Body& body) {
    const BodyShape& shape = body.shape;
    const float z = shape.size.cabinRear - 0.14f, x = shape.DeckHalfWidthAt(z) - 0.03f;
    const Vec3 knee{x - 0.17f, shape.size.height - 0.14f, z};
    Use(mesh, Finish::Gloss);
    // The hoop stops at x = 0 and is completed by its mirror image. The second tube is a brace
    // from the knee back to the deck.
    mesh.Tube({OnDeck(body, x, z), knee, knee + Vec3{-0.12f, 0.09f, 0}, {0, knee.y + 0.09f, z}}, 0.04f, 0.04f);
    mesh.Tube({knee, OnDeck(body, x, z - 0.85f)}, 0.035f, 0.035f);
}

void Fins(MeshBuilder& mesh, const Body& body) {
    // A single x is used for the whole fin, so it runs straight even where the deck narrows.
    const float end = DeckEnd(body) + 0.1f, x = body.shape.DeckHalfWidthAt(end + 0.25f);
    std::vector<Points> rings;
    for (const float t : {0.0f, 0.5f, 1.0f}) {
        const Vec3 root = OnDeck(body, x, Lerp(end + 1.15f, end, t)) - kUp * 0.02f;
        // The crest climbs from 1 cm at the front through 10.5 cm halfway to 20 cm at the rear,
        // and leans back up to 17 cm.
        const Vec3 crest = root + Vec3{0.02f, 0.01f + 0.19f * t, -0.17f * t};
        rings.push_back(
            {root - kRight * 0.09f, crest - kRight * 0.012f, crest + kRight * 0.012f, root + Vec3{0.05f, -0.02f, 0}});
    }
    CrispLoft(Use(mesh, Finish::Paint), rings);
}

void DorsalFin(MeshBuilder& mesh, const Body& body) {
    const Vec3 start = OnRoof(body, body.greenhouse.Eaves().back()), foot = OnDeck(body, 0, DeckEnd(body) + 0.3f);
    // A sheet 12 mm thick on the right of the centre line; mirroring makes it 24 mm.
    Use(mesh, Finish::Paint)
        .Extrude({start, {0, start.y - 0.03f, foot.z + 0.08f}, foot, {0, foot.y, start.z}}, kRight * 0.012f);
}

void Wing(MeshBuilder& mesh, const Body& body) {
    constexpr float kChord = 0.3f;
    const bool racer = body.shape.design.Has("rear.race");
    const float halfSpan = body.shape.halfWidth * 0.84f, rise = racer ? 0.2f : 0.09f;
    const Vec3 foot = OnDeck(body, halfSpan * 0.55f, DeckEnd(body) + 0.17f);
    // The middle of the wing's leading edge. Struts, end plates and aerofoil are all placed from
    // it, so changing the rise moves them together.
    const Vec3 edge{0, OnDeck(body, 0, foot.z).y + rise, foot.z + 0.05f};
    Use(mesh, Finish::Gloss);
    const Vec3 head{foot.x, edge.y + 0.01f, edge.z - 0.06f};
    mesh.Extrude({foot + Vec3{0, -0.03f, 0.09f}, head, head - kForward * 0.12f, foot + Vec3{0, -0.03f, -0.06f}},
                 kRight * 0.02f);
    const Vec3 tip = edge + kRight * halfSpan;
    mesh.Extrude({tip + Vec3{0, -0.03f, 0}, tip + Vec3{0, 0.03f, -0.05f}, tip + Vec3{0, 0.085f, -kChord - 0.06f},
                  tip + Vec3{0, -0.04f, -kChord}},
                 kRight * 0.012f);
    // The struts and end plates above use car coordinates, so the builder is moved to the edge
    // only now, for the aerofoil, which is modelled around its own origin.
    const auto scope = mesh.Scoped();
    AddAerofoil(Use(mesh, RoofFinish(body)).Translate(edge), halfSpan, kChord);
}

struct Fitting {
    void (*add)(MeshBuilder&, const Body&);
    /// Already reaches across the centre line.
    bool whole = false;
};

// The keys are string literals, which outlive the map, so string_view is enough. A new fitting
// needs just a function and an entry here.
const std::map<std::string_view, Fitting> kFittings{
    {"lip", {Lip}},     {"visor", {Visor}},         {"rails", {Rails}},         {"rack", {Rack}},
    {"steps", {Steps}}, {"lightBar", {LightBar}},   {"sidePipes", {SidePipes}}, {"rollBar", {RollBar}},
    {"fins", {Fins}},   {"dorsalFin", {DorsalFin}}, {"wing", {Wing}},           {"spare", {Spare, true}}};

} // namespace

void AddFittings(MeshBuilder& mesh, const Body& body) {
    const auto add = [&](Fitting fitting) {
        // Marks where this fitting begins, so that mirroring copies its faces alone and not those
        // of the fittings before it.
        const MeshBuilder::Mark start = mesh.Here();
        fitting.add(mesh, body);
        if (!fitting.whole)
            mesh.MirrorX(start);
    };
    add({Mirror});
    // The trim also names ornaments, which aren't in the table; without the test, at() would throw
    // on them.
    for (const std::string& name : body.shape.design.trim)
        if (IsFitting(name))
            add(kFittings.at(name));
}

bool IsFitting(std::string_view name) {
    return kFittings.contains(name);
}

// Models the right half from the centre line outwards, with the chord running back from the
// origin; a caller has to mirror it.
void AddAerofoil(MeshBuilder& mesh, float halfSpan, float chord) {
    std::vector<Points> rings;
    for (const float share : {0.0f, 0.55f, 1.0f}) {
        // Sets the middle back by 50 mm and the tips by nothing, with 35 mm at 0.55 of the span,
        // so the leading edge curves forward towards its ends.
        const Vec3 edge{halfSpan * share, 0, -0.05f * (1 - Square(share))};
        rings.push_back({edge, edge + Vec3{0, 0.018f, -0.2f * chord}, edge + Vec3{0, 0.024f, -0.65f * chord},
                         edge + Vec3{0, 0.045f, -chord}, edge + Vec3{0, -0.012f, -0.45f * chord}});
    }
    CrispLoft(mesh, rings);
}

Vec3 OnDeck(const Body& body, float x, float z) {
    return {x, body.shape.DeckHeight({x, z}), z};
}

float DeckEnd(const Body& body) {
    // The ledge of the bumper lies behind the deck proper: a cabinRear of -1.2, a deck of 0.6 and
    // a step of 0.05 put the end at -1.75, not -1.8.
    return body.shape.size.cabinRear - body.shape.design.deck + body.shape.design.bumperStep;
}

} // namespace fc::content::cars
