/*
 * Models wheels and brake calipers in code, at one nominal size that WheelScale then fits to a
 * car. BuildWheel looks up the rim's row, and MakeWheel adds tyre, barrel, dish or spokes, and hub
 * to a single mesh. The parts share a builder whose finish and colour carry over from one call to
 * the next, so the order of calls matters. Meshes and materials are cached by name.
 */
#include "content/cars/wheels/Wheels.h"

#include "content/cars/CarMaterials.h"
#include "engine/core/DataTable.h"
#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

namespace fc::content::cars {
namespace {

// The parts are turned round the y axis with their face up, and laid on their side at the end.
constexpr float kRadius = 0.35f, kWidth = 0.26f, kFace = kWidth / 2;
// The brake disc. MakeCaliper takes its measures from these too, so the caliper keeps its grip on
// the disc if they change.
constexpr float kDiscRadius = 0.195f, kDiscLevel = 0.02f;
// Keep it even: plainer parts and the knobbly blocks use half of it.
constexpr int kSides = 28;
constexpr Color kRubber = Color::Hex(0x232427);

FC_ENUM(Pattern, Single, Twin, Fork, Disc);
FC_ENUM(Tyre, Road, Knobbly, Whitewall);

/// A row of data/cars/rims.csv, which explains the columns.
struct Rim {
    // Only "size" is a share of the tyre's radius, so 0.6 gives a rim of 0.21; the other lengths
    // are used as they stand.
    explicit Rim(const DataRow& row)
        : pattern(row.Enum<Pattern>("pattern")), tyre(row.Enum<Tyre>("tyre")), edge(row.Enum<Finish>("edge")),
          spokes(row.Int("spokes")), root(row.Float("root")), tip(row.Float("tip")), spread(row.Float("spread")),
          sweep(row.Float("sweep")), dish(row.Float("dish")), recess(row.Float("recess")), lip(row.Float("lip")),
          radius(row.Float("size") * kRadius), hub(row.Float("hub")) {}

    float InnerRadius() const { return radius - lip; }
    /// The level of the face, from the hub (0) to the lip (1).
    float Level(float out) const { return kFace - recess - dish * Square(1 - out); }
    // A point on the face, `out` running from hub (0) to lip (1). It starts inside the hub, at 0.7
    // of its radius, and ends 4 mm past the lip's inner edge, so that spokes leave no gap at
    // either end. The sweep grows with the square: 20 degrees at the lip are only 5 halfway.
    Vec3 OnFace(float out, float degrees) const {
        const float distance = Lerp(hub * 0.7f, InnerRadius() + 0.004f, out);
        return AngleAxis(degrees + sweep * Square(out), kUp) * Vec3{0, Level(out), distance};
    }

    Pattern pattern;
    Tyre tyre;
    Finish edge;
    int spokes;
    // Root and tip are widths of a spoke, spread and sweep are degrees. Recess sinks the whole
    // face, and dish sinks the hub further below the lip.
    float root, tip, spread, sweep, dish, recess, lip, radius, hub;
};

struct RimTable {
    std::vector<DataRow> rows = LoadDataTable("cars/rims.csv");
};

// The first row with the name wins, and a name without a row is a fault, so a new WheelName needs
// its row in the table.
Rim GetRim(WheelName name) {
    for (const DataRow& row : Global<RimTable>().rows)
        if (row.Enum<WheelName>("name") == name)
            return Rim(row);
    ThrowFault("No rim is described for " + EnumName(name));
}

void AddTyre(MeshBuilder& mesh, const Rim& rim) {
    // The knobbly tread lies 8 mm lower, at 0.342, so that the blocks, which reach out to 0.35,
    // stand proud of it.
    const float wall = kRadius - rim.radius, tread = rim.tyre == Tyre::Knobbly ? kRadius - 0.008f : kRadius;
    // Both lathes of the tyre meet at the bulge, so the side band can change colour without a
    // seam. The bead ends 2 mm inside the rim's radius, tucked against the barrel's edge.
    const Vec2 bulge{rim.radius + wall * 0.55f, kFace + 0.006f}, bead{rim.radius - 0.002f, kFace - 0.008f};
    Dip(mesh, Finish::Plastic).SetColor(kRubber);
    mesh.Lathe({{tread - 0.03f, -kFace}, {tread, -kFace + 0.03f}, {tread, kFace - 0.028f}, bulge}, kSides);
    mesh.SetColor(rim.tyre == Tyre::Whitewall ? Color::Hex(0xE4E0D4) : kRubber).Lathe({bulge, bead}, kSides);
    // Closes the back of the tyre. The colour is set again because a whitewall has just changed
    // it.
    mesh.SetColor(kRubber).Disc({0, -kFace, 0}, -kUp, tread - 0.028f, kSides / 2);
    if (rim.tyre != Tyre::Knobbly)
        return;
    for (int block = 0; block < kSides / 2; ++block) {
        // Undoes the turn after each block; otherwise the angles, given from zero in steps of
        // 360/14 degrees, would add up.
        const auto scope = mesh.Scoped();
        mesh.Rotate({0, 720.0f * float(block) / kSides, 0});
        mesh.SetColor(kRubber.Scaled(1.2f)).Box({0, kFace - 0.05f, kRadius - 0.023f}, {0.085f, 0.11f, 0.046f});
    }
}

void AddBarrel(MeshBuilder& mesh, const Rim& rim) {
    const float inner = rim.InnerRadius(), seat = kFace - rim.recess - 0.012f;
    Dip(mesh, rim.edge)
        .Lathe({{rim.radius, kFace - 0.009f}, {rim.radius - rim.lip * 0.45f, kFace + 0.001f}, {inner, seat}}, kSides);
    Dip(mesh, Finish::Paint)
        .SetColor(Color::Hex(0x4A4A4A))
        .SetGloss(0)
        .Lathe({{inner + 0.002f, seat + 0.002f}, {inner, 0}}, kSides / 2);
    // A dark plate closes the barrel at level 0. The brake disc has to lie above it to show
    // between the spokes.
    Dip(mesh, Finish::Void).Disc({0, 0, 0}, kUp, inner + 0.01f, kSides / 2);
    Dip(mesh, Finish::Mesh).SetColor(Color::Hex(0x4E5055)).Disc({0, kDiscLevel, 0}, kUp, kDiscRadius, 18);
}

/// A spoke through points of the face: a flat top between two sloping flanks.
void AddSpoke(MeshBuilder& mesh, const std::vector<Vec3>& path, float startWidth, float endWidth) {
    // The path needs at least two points, for the direction and for the division by size - 1.
    // Three points with widths from 0.05 to 0.03 get 0.04 in the middle.
    constexpr float kDepth = 0.028f, kFlank = 0.006f;
    std::vector<MeshBuilder::Points> tops, lefts, rights;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        // Crossing with up keeps this vector horizontal, so the top stays level from side to side
        // even where the spoke climbs.
        const Vec3 across = Normalized(Cross(kUp, along));
        const Vec3 half = across * (Lerp(startWidth, endWidth, float(i) / float(path.size() - 1)) / 2);
        const Vec3 left = path[i] - half, right = path[i] + half;
        tops.push_back({left, right});
        lefts.push_back({left - across * kFlank - kUp * kDepth, left});
        rights.push_back({right, right + across * kFlank - kUp * kDepth});
    }
    mesh.SetColor(kWhite).Grid(tops);
    // A spoke that ends 0.01 wide or less gets its top alone.
    if (endWidth > 0.01f)
        mesh.SetColor(Color::Hex(0xA0A0A0)).Grid(lefts).Grid(rights);
}

void AddSpokes(MeshBuilder& mesh, const Rim& rim) {
    // Where a fork splits. The stem runs on to 0.48 while the branches begin at 0.42, and the
    // overlap covers the joint.
    constexpr float kForkAt = 0.42f;
    for (int spoke = 0; spoke < rim.spokes; ++spoke) {
        const float angle = 360.0f * float(spoke) / float(rim.spokes);
        const auto at = [&](float out, float offset = 0) { return rim.OnFace(out, angle + offset); };
        if (rim.pattern == Pattern::Single) {
            AddSpoke(mesh, {at(0), at(0.5f), at(0.96f)}, rim.root, rim.tip);
            continue;
        }
        if (rim.pattern == Pattern::Fork)
            AddSpoke(mesh, {at(0), at(kForkAt + 0.06f)}, rim.root, rim.root * 0.9f);
        // With a spread of 20, a fork's branches go from 2 degrees off the middle to 10 at the
        // lip. Twin spokes start 9 degrees off whatever the spread, pass 7.5 halfway and also end
        // at 10.
        for (const float side : {-0.5f, 0.5f}) {
            const float offset = side * rim.spread;
            if (rim.pattern == Pattern::Fork)
                AddSpoke(mesh, {at(kForkAt, offset * 0.2f), at(1, offset)}, rim.tip * 1.15f, rim.tip);
            else
                AddSpoke(mesh, {at(0, side * 18), at(0.5f, offset * 0.75f), at(1, offset)}, rim.root, rim.tip);
        }
    }
}

/// A pressed dish; its "spokes" are holes whose radius is the tip width.
void AddDish(MeshBuilder& mesh, const Rim& rim) {
    mesh.Lathe({{rim.InnerRadius() + 0.006f, rim.Level(1)},
                {Lerp(rim.hub, rim.InnerRadius(), 0.4f), rim.Level(0.5f)},
                {rim.hub * 0.7f, rim.Level(0)}},
               kSides);
    // The holes are not cut: they are dark discs raised 5 mm above the face.
    Dip(mesh, Finish::Void);
    for (int hole = 0; hole < rim.spokes; ++hole)
        mesh.Disc(rim.OnFace(0.7f, 360.0f * float(hole) / float(rim.spokes)) + kUp * 0.005f, kUp, rim.tip, 8);
}

void AddHub(MeshBuilder& mesh, const Rim& rim) {
    constexpr int kNuts = 5;
    constexpr float kLargestOpenHub = 0.085f;
    const float level = rim.Level(0);
    // A large hub gets a domed chrome cap and no nuts.
    if (rim.hub > kLargestOpenHub) {
        Dip(mesh, Finish::Chrome);
        mesh.Lathe({{rim.hub, level - 0.015f}, {rim.hub * 0.8f, level + 0.012f}, {0, level + 0.026f}}, 16);
        return;
    }
    Dip(mesh, Finish::Paint)
        .Lathe({{rim.hub * 1.15f, level - 0.02f}, {rim.hub, level + 0.008f}, {0, level + 0.008f}}, 12);
    // This disc and the nuts sit 2 to 3 mm above the cap, so that the surfaces do not coincide and
    // flicker.
    Dip(mesh, Finish::Gloss).Disc({0, level + 0.011f, 0}, kUp, rim.hub * 0.4f, 8);
    for (int nut = 0; nut < kNuts; ++nut)
        mesh.Disc(AngleAxis(360.0f * float(nut) / kNuts, kUp) * Vec3{0, level + 0.01f, rim.hub * 0.7f}, kUp, 0.008f, 5);
}

MeshBuilder FacingLeft() {
    MeshBuilder mesh;
    // Set before any part is added, so that it applies to them all: what is modelled facing up
    // ends up facing along negative x.
    mesh.RotateBy(FromToRotation(kUp, -kRight));
    return mesh;
}

std::shared_ptr<Mesh> MakeWheel(const Rim& rim) {
    MeshBuilder mesh = FacingLeft();
    AddTyre(mesh, rim);
    AddBarrel(mesh, rim);
    // AddBarrel ends on the brake disc's finish, and neither AddDish nor AddSpokes picks one
    // before its first shape.
    Dip(mesh, Finish::Paint);
    if (rim.pattern == Pattern::Disc)
        AddDish(mesh, rim);
    else
        AddSpokes(mesh, rim);
    AddHub(mesh, rim);
    return mesh.Build();
}

std::shared_ptr<Mesh> MakeCaliper() {
    constexpr float kHalfArcDegrees = 30;
    MeshBuilder mesh = FacingLeft();
    // A share of -1 to 1 spans 150 to 210 degrees round the axle.
    const auto at = [](float share, float radius) {
        return ToPlan(AngleAxis(180 + share * kHalfArcDegrees, kUp) * Vec3{0, 0, radius});
    };
    // From 0.135 to 0.207, so it straddles the disc's edge at 0.195; its height from 0 to 0.05
    // likewise takes in the disc's level.
    const float outer = kDiscRadius + 0.012f, inner = kDiscRadius - 0.06f;
    Dip(mesh, Finish::Paint).SetEmission(0.12f);
    mesh.Prism({at(-1, outer - 0.012f), at(-0.45f, outer), at(0.45f, outer), at(1, outer - 0.012f),
                at(1, inner + 0.015f), at(0, inner), at(-1, inner + 0.015f)},
               0, kDiscLevel + 0.03f);
    return mesh.Build();
}

// The name alone is the key, so a name must always come with the same reflection; a different one
// would not reach a material already cached.
std::shared_ptr<Material> PartMaterial(const std::string& name, float reflection) {
    return Resources::Cached<Material>(
        name, [&] { return Material(name).SetFloat(property::kReflectionStrength, reflection); });
}

} // namespace

// Width goes on x because FacingLeft lays the axle along it. A wheel 0.33 in radius scales y and z
// by about 0.94.
Vec3 WheelScale(const CarDimensions& size) {
    return {size.wheelWidth / kWidth, size.wheelRadius / kRadius, size.wheelRadius / kRadius};
}

void BuildWheel(WheelName name, GameObject& root) {
    // The rim is looked up inside the builder, so its row is needed only when the mesh is made.
    const auto mesh = Resources::Cached<Mesh>("Wheel/" + EnumName(name), [name] { return MakeWheel(GetRim(name)); });
    root.AddComponent<MeshRenderer>(mesh, PartMaterial("Rim_Wheel", 0.45f));
}

// Kept apart from the wheel's mesh, as a wheel has separate children for its model and its
// caliper.
void BuildCaliper(GameObject& root) {
    const auto mesh = Resources::Cached<Mesh>("Wheel/Caliper", MakeCaliper);
    root.AddComponent<MeshRenderer>(mesh, PartMaterial("Brake_Etrier", 0.2f)).castShadows = false;
}

} // namespace fc::content::cars
