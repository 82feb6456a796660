/*
 * Turns a lot into a building in two steps: one draws the kind, colours, floors and a seed from
 * weighted rules, the other builds the geometry from that record for a given detail. The seed
 * restarts the random stream on each dressing, so choices that the details share have to be drawn
 * before the code that only some details run. Walls, lids and solids take their outlines from the
 * same tiers, which keeps colliders in step with what is drawn. The builder's colour, layer and
 * glow carry over from call to call, so code here that raises the glow sets it back to 0 when
 * done.
 */
#include "content/cities/buildings/Masses.h"

#include "engine/core/Random.h"
#include "engine/render/mesh/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace fc::content::buildings {
namespace {

// Split about the roofline: 60% (0.48 m) hangs below the top of the wall and 40% (0.32 m) stands
// above it, so things on a flat roof start at top + 0.32.
constexpr float kCorniceMetres = 0.8f;
constexpr float kCorniceOverhangMetres = 0.35f;
constexpr float kEavesMetres = 0.55f;
constexpr float kShopBayMetres = 4.6f;
constexpr float kAwningReachMetres = 1.5f;
constexpr float kStringCourseMetres = 0.22f;
constexpr float kShopSignChance = 0.55f;

constexpr Color kTankWood = Color::Hex(0x7A5A3F);
constexpr Color kLead = Color::Hex(0x8E9EA6);
constexpr Color kChimney = Color::Hex(0xA0523A);
constexpr Color kPlant = Color::Hex(0x9A9C9E);
constexpr Color kPole = Color::Hex(0x5D6166);
constexpr Color kAwnings[] = {Color::Hex(0x1F6B4F), Color::Hex(0x9E2B2B), Color::Hex(0x23385E), Color::Hex(0xC7772E),
                              Color::Hex(0x5B2C5E)};
constexpr Color kNeons[] = {Color::Hex(0xFF4FB8), Color::Hex(0x38E8F0), Color::Hex(0xB6FF5C), Color::Hex(0xFFB347)};
/// Neon is dim by day and glows at night, when the material's glow strength is raised.
constexpr float kNeonGlow = 0.55f;
constexpr float kCrownGlow = 0.3f;
/// A crown stands in from the roof's edge.
constexpr float kCrownInsetMetres = 1.2f, kCrownMetres = 3.5f;
/// Sides of a dome, by detail.
constexpr int kDomeSides[] = {16, 10, 8};
/// Billboards are lit from below at night, a little.
constexpr float kPosterGlow = 0.25f;

// The mean of the corners, which is the true middle for a rectangle but not for every uneven
// outline.
Vec2 Centre(const Polygon& outline) {
    Vec2 centre{0};
    for (const Vec2& point : outline)
        centre += point / static_cast<float>(outline.size());
    return centre;
}

// Compares only the first two sides, so it expects a rectangle or something close to one, with at
// least three corners.
float ShorterSide(const Polygon& outline) {
    return std::min(Distance(outline[0], outline[1]), Distance(outline[1], outline[2]));
}

// One random factor scales the whole colour, so it gets lighter or darker without a shift of hue.
// It takes one draw from `rng`, which moves every later choice in the same stream.
Color Varied(Color colour, Rng& rng, float amount) {
    return colour.Scaled(1 + rng.Range(-amount, amount)).WithAlpha(1);
}

// Needs exactly four corners. They are taken by value because the list is turned, if need be, so
// that side 0-1 is a long one; the ridge then runs along it.
void AddHippedRoof(MeshBuilder& builder, Polygon eaves, float height, float pitch, Color colour) {
    if (Distance(eaves[0], eaves[1]) < Distance(eaves[1], eaves[2]))
        std::rotate(eaves.begin(), eaves.begin() + 1, eaves.end());
    // The ridge ends lie half the short span in from each short end. Eaves of 12 by 8 m give a
    // half span of 4 and a ridge 4 m long; with a pitch of 0.5 it stands 2 m above the eaves. On a
    // square both ends meet and the roof is a pyramid.
    const float halfSpan = Distance(eaves[1], eaves[2]) / 2;
    const Vec2 along = Normalized(eaves[1] - eaves[0]);
    const Vec2 r0 = (eaves[0] + eaves[3]) / 2.0f + along * halfSpan;
    const Vec2 r1 = (eaves[1] + eaves[2]) / 2.0f - along * halfSpan;
    const float ridge = height + halfSpan * pitch;
    const auto at = [&](Vec2 point, float y) { return FromPlan(point, y); };
    const Vec3 up = kUp * 100.0f;
    // Gives a point far outside and above the slope over the given eaves side, which tells the
    // builder which way that face looks. The side's middle is pushed out by four times its
    // distance from the centre, so each slope gets a point on its own side.
    const auto towards = [&](std::initializer_list<Vec2> corners) {
        Vec2 middle{0};
        for (const Vec2& corner : corners)
            middle += corner / static_cast<float>(corners.size());
        return FromPlan(middle + (middle - Centre(eaves)) * 4.0f, ridge) + up;
    };
    builder.SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    builder.Polygon({at(eaves[0], height), at(eaves[1], height), at(r1, ridge), at(r0, ridge)},
                    towards({eaves[0], eaves[1]}));
    builder.Polygon({at(eaves[1], height), at(eaves[2], height), at(r1, ridge)}, towards({eaves[1], eaves[2]}));
    builder.Polygon({at(eaves[2], height), at(eaves[3], height), at(r0, ridge), at(r1, ridge)},
                    towards({eaves[2], eaves[3]}));
    builder.Polygon({at(eaves[3], height), at(eaves[0], height), at(r0, ridge)}, towards({eaves[3], eaves[0]}));
    // The underside of the eaves, so that the roof does not look like paper from the street.
    builder.SetColor(colour.Scaled(0.55f).WithAlpha(1)).Floor(eaves, height - 0.02f);
}

// Stacked from the roof up: a four-sided base to 1.8 m, the barrel to 4.4 m and a cone to 5.5 m.
// The layer is not set here, so the caller's current one applies.
void AddWaterTank(MeshBuilder& builder, Vec2 at, float roof) {
    const Vec3 base = FromPlan(at, roof);
    builder.SetColor(kPole).Cylinder(base, base + kUp * 1.8f, 0.9f, 0.9f, 4, Shading::Flat);
    builder.SetColor(kTankWood).Cylinder(base + kUp * 1.8f, base + kUp * 4.4f, 1.5f, 1.5f, 8, Shading::Flat);
    builder.Cylinder(base + kUp * 4.4f, base + kUp * 5.5f, 1.6f, 0.08f, 8, Shading::Flat);
}

// `along` must run as the lot's front side does, since its right-hand side is taken as the street.
// `row` picks the poster's strip of the texture layer.
void AddBillboard(MeshBuilder& builder, Vec2 centre, Vec2 along, float roof, int row) {
    const Vec2 outwards = RightOf(along);
    constexpr float kWidth = 9, kHeight = 3.6f, kLift = 2.4f;
    builder.SetColor(kPole).SetLayer(static_cast<int>(Facade::Plain));
    for (const float side : {-0.3f, 0.3f}) {
        const Vec2 foot = centre + along * (side * kWidth);
        // The posts end at half the panel's height, hidden behind it, 4.2 m above the roof.
        builder.Cylinder(FromPlan(foot, roof), FromPlan(foot, roof + kLift + kHeight / 2), 0.15f, 0.15f, 4,
                         Shading::Flat);
    }
    builder.Push();
    // The panel's thickness goes backwards, away from the street, so its front stays in the plane
    // of `centre` and the poster can lie just before it.
    builder.Extrude({FromPlan(centre - along * (kWidth / 2), roof + kLift),
                     FromPlan(centre + along * (kWidth / 2), roof + kLift),
                     FromPlan(centre + along * (kWidth / 2), roof + kLift + kHeight),
                     FromPlan(centre - along * (kWidth / 2), roof + kLift + kHeight)},
                    FromPlan(-outwards * 0.25f));
    builder.Pop();
    // 2 cm in front of the panel, so that poster and panel do not flicker through each other.
    const Vec2 face = centre + outwards * 0.02f;
    const auto corner = [&](float x, float y) { return FromPlan(face + along * x, roof + kLift + y); };
    const float top = static_cast<float>(row) * kCell;
    builder.SetColor(kWhite).SetLayer(static_cast<int>(Facade::Posters)).SetGlow(kPosterGlow);
    // The poster stops 0.2 m short of each edge, which leaves the panel showing as a frame.
    builder.Quad(corner(-kWidth / 2 + 0.2f, 0.2f), corner(-kWidth / 2 + 0.2f, kHeight - 0.2f),
                 corner(kWidth / 2 - 0.2f, kHeight - 0.2f), corner(kWidth / 2 - 0.2f, 0.2f), {0, top},
                 {1, top + kCell});
    builder.SetGlow(0);
}

// Extrudes a sloping profile along the shop front: 0.7 m of fall over 1.5 m of reach. The ends
// stay 0.4 m clear of the corners, so awnings of adjoining buildings do not touch.
void AddAwning(MeshBuilder& builder, Vec2 from, Vec2 to, float height, Color colour) {
    const Vec2 along = Normalized(to - from);
    const Vec2 out = RightOf(along);
    const Vec2 a = from + along * 0.4f, b = to - along * 0.4f;
    builder.SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    builder.Extrude({FromPlan(a, height), FromPlan(a + out * kAwningReachMetres, height - 0.7f),
                     FromPlan(a + out * kAwningReachMetres, height - 0.95f), FromPlan(a, height - 0.3f)},
                    FromPlan(b - a));
}

/// A ledge round the building: the string course over the shops, or the cornice.
void AddLedge(MeshBuilder& builder, const Polygon& outline, float bottom, float top, float overhang, Color colour) {
    // The lid and the soffit cover the whole grown outline and not just the rim; the building's
    // walls hide the inner part.
    const Polygon ledge = Grown(outline, overhang);
    builder.SetColor(colour);
    AddWalls(builder, ledge, bottom, top, Facade::Plain, 1);
    AddLid(builder, ledge, top);
    builder.SetColor(colour.Scaled(0.7f).WithAlpha(1));
    AddSoffit(builder, ledge, bottom);
}

/// A shop's name on its fascia.
void AddShopSign(MeshBuilder& builder, Vec2 from, Vec2 to, float ground, int sign) {
    const Vec2 along = Normalized(to - from), out = RightOf(along) * 0.06f;
    // Takes 60% of the front up to a limit of 4.2 m: a 6 m front gets 3.6 m, and fronts of 7 m or
    // more get the full 4.2 m.
    const float width = std::min(4.2f, Distance(from, to) * 0.6f);
    const Vec2 middle = (from + to) / 2.0f + out;
    const Vec2 left = middle - along * (width / 2), right = middle + along * (width / 2);
    // Signs lie two to a row in their layer. Sign 5, for example, is in the right half (u = 0.5)
    // of row 2 (v = 2 * kCell).
    const float u = static_cast<float>(sign % 2) * 0.5f, v = static_cast<float>(sign / 2) * kCell;
    builder.SetColor(kWhite).SetLayer(static_cast<int>(Facade::ShopSigns)).SetGlow(kPosterGlow);
    builder.Quad(FromPlan(left, ground - 1.0f), FromPlan(left, ground - 0.2f), FromPlan(right, ground - 0.2f),
                 FromPlan(right, ground - 1.0f), {u, v}, {u + 0.5f, v + kCell});
    builder.SetGlow(0);
}

// Scatters boxes over a four-cornered roof. Small roofs get none, and then the generator is not
// advanced either.
void AddRoofPlant(MeshBuilder& builder, const Polygon& roof, float height, Rng& rng, int count) {
    const Polygon inner = Grown(roof, -2.0f);
    if (SignedArea(inner) < 12)
        return;
    builder.SetColor(kPlant).SetLayer(static_cast<int>(Facade::Plain));
    for (int i = 0; i < count; ++i) {
        // One point on the front edge and one on the back edge are joined, and a third draw picks
        // a place between them, so the result stays inside the inset outline even if the roof is
        // not square to the axes.
        const Vec2 at = Lerp(Lerp(inner[0], inner[1], rng.Value()), Lerp(inner[3], inner[2], rng.Value()), rng.Value());
        const Vec3 size{rng.Range(1.2f, 2.6f), rng.Range(0.9f, 2.4f), rng.Range(1.2f, 2.6f)};
        // The box is placed by its middle, so half its height is added to stand it on the roof.
        // The 2 m inset is more than half the diagonal of the widest box (about 1.84 m), so none
        // sticks out over the edge.
        builder.Box(FromPlan(at, height + size.y / 2), size);
    }
}

// `rise` is the height from eaves to ridge. Each stack runs from the eaves to 1.2 m above that
// rise, so it comes out through the slope wherever it stands.
void AddChimneys(MeshBuilder& builder, const Polygon& roof, float eaves, float rise, Rng& rng) {
    const Polygon inner = Grown(roof, -1.5f);
    if (SignedArea(inner) < 8)
        return;
    builder.SetColor(kChimney).SetLayer(static_cast<int>(Facade::Plain));
    for (int i = rng.Range(0, 3); i > 0; --i) {
        const Vec2 at = Lerp(Lerp(inner[0], inner[1], rng.Value()), Lerp(inner[3], inner[2], rng.Value()), rng.Value());
        builder.Box(FromPlan(at, eaves + rise / 2 + 0.6f), {0.7f, rise + 1.2f, 0.7f});
    }
}

/// A church's drum and dome over the middle of its roof.
void AddChurchDome(MeshBuilder& builder, const Polygon& roof, float top, Color stone, int sides) {
    // The drum spans 60% of the shorter side. A side of 20 m gives a radius of 6, a drum 4.8 m
    // high and a dome of radius 6.3 that slightly overhangs it.
    const float radius = ShorterSide(roof) * 0.3f;
    Vec2 centre{0};
    for (const Vec2& point : roof)
        centre += point / 4.0f;
    Polygon drum;
    // The points run counter-clockwise, as the corners of a lot do, so the drum's walls face
    // outwards.
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        drum.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    builder.SetColor(stone);
    AddWalls(builder, drum, top, top + radius * 0.8f, Facade::Stone, 1, 0, 3);
    AddDome(builder, centre, radius * 1.05f, top + radius * 0.8f, kLead, sides);
}

// Two lists of equal length, from the bottom tier up. Each top is a height above the ground and
// not above the tier below, and the last one equals the mass's height.
struct Tiers {
    std::vector<Polygon> outlines;
    std::vector<float> tops;
};

/// The outlines of a tower that steps in as it rises; one tier for other roofs.
Tiers TiersOf(const Mass& mass) {
    const Polygon base(mass.lot.corners.begin(), mass.lot.corners.end());
    if (mass.kind->roof != Roof::Setback)
        return {{base}, {mass.height}};
    // Each step takes 13% of the shorter side off every edge. A tower 20 m square and 100 m high
    // has tiers 20, 14.8 and 9.6 m wide that end at 55, 80 and 100 m.
    const float step = ShorterSide(base) * 0.13f;
    return {{base, Grown(base, -step), Grown(base, -2 * step)}, {mass.height * 0.55f, mass.height * 0.8f, mass.height}};
}

} // namespace

// Draws everything random about the mass in a fixed order, so adding or moving a draw changes the
// buildings that follow from the same generator. The result points into `rule.kinds`, which must
// not be empty and must outlive the mass.
Mass RaiseMass(const Lot& lot, const LotRule& rule, const CityStyle& style, Rng& rng) {
    float total = 0;
    for (const BuildingKind& kind : rule.kinds)
        total += kind.weight;
    float pick = rng.Range(0.0f, total);
    // The fallback for when the loop finds nothing, as when rounding leaves `pick` at or above
    // zero after the last weight, or when all weights are zero.
    const BuildingKind* kind = &rule.kinds.back();
    for (const BuildingKind& candidate : rule.kinds) {
        // Weighted choice by subtraction: with weights 3 and 1, a pick of 2.5 falls below zero at
        // the first kind, and one of 3.2 only at the second.
        if ((pick -= candidate.weight) < 0) {
            kind = &candidate;
            break;
        }
    }
    Mass mass{.lot = lot, .kind = kind, .wall = Varied(rng.Pick(kind->walls), rng, 0.05f)};
    // Half the masses get a shop colour of their own if the style has some; the others keep the
    // wall's colour.
    mass.shopFront = !style.shopFronts.empty() && rng.Chance(0.5f) ? rng.Pick(style.shopFronts) : mass.wall;
    mass.facade = rng.Chance(kind->otherChance) ? kind->otherFacade : kind->facade;
    mass.floors = rng.Range(kind->minFloors, kind->maxFloors + 1);
    // Inner lots get two thirds of the floors, rounded down but at least one: 5 become 3, and 1
    // stays 1.
    if (!lot.onStreet)
        mass.floors = std::max(1, mass.floors * 2 / 3);
    mass.height = style.groundStoreyMetres + static_cast<float>(mass.floors - 1) * style.storeyMetres;
    // Stored so that every call of DressMass replays the same choices for this building.
    mass.seed = rng.Next();
    return mass;
}

/// Lit crowns mark the skyline at night, so every detail draws them alike.
void AddCrown(MeshBuilder& builder, const Polygon& roof, float top, Color trim) {
    builder.SetColor(trim).SetGlow(kCrownGlow);
    AddBlock(builder, Grown(roof, -kCrownInsetMetres), top, top + kCrownMetres);
    builder.SetGlow(0);
}

/// What stands on a mass's roof: a hipped roof, a dome, a raised bay, a crown or a spire. From afar only domes and
/// crowns show, the lids being drawn with the walls.
void AddRoof(MeshBuilder& builder, const Mass& mass, const Polygon& roof, float top, const CityStyle& style,
             Detail detail, Rng& rng) {
    const BuildingKind& kind = *mass.kind;
    // Leaves before any draw is made. Distant tiled roofs are drawn by DressMass itself, in the
    // style's plain roof colour.
    if (detail == Detail::Distant && kind.roof != Roof::Dome && kind.roof != Roof::Crown)
        return;
    const bool near = detail == Detail::Near;
    const float ground = mass.floors > 1 ? style.groundStoreyMetres : mass.height;
    const Vec2 front0 = roof[0], front1 = roof[1];
    const Vec2 along = Normalized(front1 - front0);
    switch (kind.roof) {
        case Roof::Tiled:
            // The shade is drawn before the near-only chimneys, so the near roof has the same
            // colour as the one a step further away.
            AddHippedRoof(builder, Grown(roof, kEavesMetres), top, style.roofPitch, Varied(style.roof, rng, 0.1f));
            if (near)
                AddChimneys(builder, roof, top, ShorterSide(roof) / 2 * style.roofPitch, rng);
            break;
        case Roof::Dome: AddChurchDome(builder, roof, top, kind.trim, kDomeSides[static_cast<int>(detail)]); break;
        case Roof::Stepped: {
            // The raised middle bay over the entrance, and its fin.
            const float width = Distance(front0, front1);
            const Vec2 middle = (front0 + front1) / 2.0f;
            const float depth = std::min(5.0f, ShorterSide(roof) * 0.4f);
            builder.SetColor(mass.wall);
            // Its centre is set back by half its depth, so the bay's front is flush with the wall
            // below. It takes 36% of the front: 7.2 m of 20.
            AddBlock(builder, Rectangle(middle - RightOf(along) * (depth / 2), along, {width * 0.36f, depth}), top,
                     top + 3.2f, Facade::Plain, 1);
            // Half of them carry a fin over the entrance; some of the fins are neon.
            if (rng.Chance(0.5f)) {
                const bool neon = rng.Chance(kind.neonChance);
                builder.SetColor(neon ? rng.Pick(kNeons) : kind.trim).SetGlow(neon ? kNeonGlow : 0);
                // The fin is 0.9 m deep and centred 0.25 m before the wall, so it stands out 0.7 m
                // and is sunk 0.2 m into it. It ends 1.3 m above the raised bay.
                AddBlock(builder, Rectangle(middle + RightOf(along) * 0.25f, along, {0.35f, 0.9f}), ground + 1.0f,
                         top + 4.5f);
            }
            builder.SetGlow(0);
            break;
        }
        case Roof::Crown:
            AddCrown(builder, roof, top, kind.trim);
            if (near)
                builder.SetColor(kPole).Cylinder(FromPlan(Centre(roof), top + kCrownMetres),
                                                 FromPlan(Centre(roof), top + 12), 0.25f, 0.08f, 4, Shading::Flat);
            break;
        // The spire stands at the centre of the outline it is given. DressMass passes the base,
        // which shares its centre with the narrower top tier on a rectangular lot.
        case Roof::Setback:
            if (near)
                builder.SetColor(kind.trim).Cylinder(FromPlan(Centre(roof), top), FromPlan(Centre(roof), top + 14),
                                                     1.4f, 0.1f, 6, Shading::Flat);
            break;
        case Roof::Flat: break;
    }
}

// Called for one detail at a time. The distant version is walls and roofs only, the next adds the
// ground storey, ledge and billboard, and the near one adds cornices and the small pieces.
void DressMass(const Mass& mass, const CityStyle& style, MeshBuilder& builder, Detail detail) {
    Rng rng(mass.seed);
    const BuildingKind& kind = *mass.kind;
    const Polygon base(mass.lot.corners.begin(), mass.lot.corners.end());
    const bool near = detail == Detail::Near;
    // A building of one floor is all ground storey, so `ground` is its full height and nothing is
    // left for the upper walls.
    const float ground = mass.floors > 1 ? style.groundStoreyMetres : mass.height;
    const float row = static_cast<float>(rng.Range(0, kCellsPerLayer));
    // Decided before the details part ways, so that near and far agree.
    const bool billboard = mass.lot.onStreet && rng.Chance(kind.billboardChance);
    const int poster = rng.Range(0, kCellsPerLayer);
    // Inner lots have no street to sell to, so their ground storey looks like the floors above.
    const Facade shop = mass.lot.onStreet ? kind.ground : mass.facade;

    const Tiers tiers = TiersOf(mass);
    builder.SetColor(mass.wall).SetGloss(0).SetGlow(0);
    if (detail == Detail::Distant) {
        float bottom = 0;
        for (size_t tier = 0; tier < tiers.outlines.size(); ++tier) {
            builder.SetColor(mass.wall);
            // From afar the wall runs from the ground without a separate ground storey, and the
            // floors are counted from the height: 14.1 m with storeys of 3.2 m gives 4.4, drawn as
            // 4 whole rows.
            AddWalls(builder, tiers.outlines[tier], bottom, tiers.tops[tier], mass.facade,
                     std::round((tiers.tops[tier] - bottom) / style.storeyMetres), row);
            builder.SetColor(style.roof);
            if (kind.roof == Roof::Tiled)
                AddHippedRoof(builder, tiers.outlines[tier], tiers.tops[tier], style.roofPitch, style.roof);
            else
                AddLid(builder, tiers.outlines[tier], tiers.tops[tier]);
            AddRoof(builder, mass, tiers.outlines[tier], tiers.tops[tier], style, detail, rng);
            bottom = tiers.tops[tier];
        }
        return;
    }
    builder.SetColor(shop == Facade::Shop ? mass.shopFront : mass.wall);
    AddWalls(builder, base, 0, ground, shop, 1, row, shop == Facade::Shop ? kShopBayMetres : 3.2f);

    float bottom = ground;
    for (size_t tier = 0; tier < tiers.outlines.size(); ++tier) {
        const Polygon& outline = tiers.outlines[tier];
        const float top = tiers.tops[tier];
        // Skips walls of no real height, as on a one-floor building, where `top` equals `ground`.
        if (top > bottom + 0.1f) {
            builder.SetColor(mass.wall);
            AddWalls(builder, outline, bottom, top, mass.facade, std::round((top - bottom) / style.storeyMetres),
                     row + 1);
        }
        const bool last = tier + 1 == tiers.outlines.size();
        if (near && kind.roof != Roof::Tiled && kind.roof != Roof::Crown) {
            // The cornice brings its own lid in the trim colour at top + 0.32. The roof's lid goes
            // 1 cm above that and 0.25 m further in, which leaves a rim of trim in sight.
            AddLedge(builder, outline, top - kCorniceMetres * 0.6f, top + kCorniceMetres * 0.4f, kCorniceOverhangMetres,
                     kind.trim);
            builder.SetColor(style.roof);
            AddLid(builder, Grown(outline, kCorniceOverhangMetres - 0.25f), top + kCorniceMetres * 0.4f + 0.01f);
        } else if (kind.roof != Roof::Tiled || !last) {
            // Without a cornice the lid closes the walls at their top. A tiled roof's last tier
            // gets none, because the hipped roof covers it.
            builder.SetColor(style.roof);
            AddLid(builder, outline, top);
        }
        bottom = top;
    }

    const float top = mass.height;
    const Vec2 front0 = base[0], front1 = base[1];
    const Vec2 along = Normalized(front1 - front0);
    // Gets the base and the full height, not the top tier's outline. Roofs that are built out to
    // the outline's edge have a single tier, so for them the two are the same.
    AddRoof(builder, mass, base, top, style, detail, rng);

    // Billboards are seen from afar, and the ledge over the shops marks every street.
    if (billboard)
        AddBillboard(builder, Lerp(front0, front1, 0.5f) - RightOf(along) * 2.0f, along, top + kCorniceMetres * 0.4f,
                     poster);
    // On a one-floor building this ledge would land at the roofline, so it is left out.
    if (mass.lot.onStreet && mass.floors > 1)
        AddLedge(builder, base, ground - 0.1f, ground + 0.35f, kStringCourseMetres, kind.trim);
    // From here on only near detail draws from `rng`, so new pieces for close views belong below
    // this line, where they cannot upset the choices shared with the other details.
    if (!near)
        return;
    if (kind.roof == Roof::Flat || kind.roof == Roof::Stepped) {
        AddRoofPlant(builder, base, top + kCorniceMetres * 0.4f, rng, rng.Range(1, 3));
        if (rng.Chance(kind.tankChance)) {
            const Polygon inner = Grown(base, -2.5f);
            // Corners 2 and 3 are the back of the lot, so the tank stands away from the street.
            // The 2.5 m inset is wider than the tank's 1.6 m radius, which keeps it on the roof.
            if (SignedArea(inner) > 10)
                AddWaterTank(builder, Lerp(inner[2], inner[3], rng.Value()), top + kCorniceMetres * 0.4f);
        }
    }
    if (!mass.lot.onStreet)
        return;
    // The order of the tests matters: no chance is drawn for a building without a shop or a style
    // without signs, and `Pick` is not reached with an empty list.
    if (kind.ground == Facade::Shop && !style.shopSigns.empty() && rng.Chance(kShopSignChance))
        AddShopSign(builder, front0, front1, ground, rng.Pick(style.shopSigns));
    if (kind.ground == Facade::Shop && rng.Chance(kind.awningChance))
        AddAwning(builder, front0, front1, ground - 0.5f, rng.Pick(kAwnings));
    // A neon tube along the front, 0.2 m above the ground storey, which stops 0.5 m short of both
    // corners.
    if (mass.facade == Facade::Deco && rng.Chance(kind.neonChance)) {
        builder.SetColor(rng.Pick(kNeons)).SetGlow(kNeonGlow);
        const Vec2 out = RightOf(along) * 0.15f;
        builder.Beam(FromPlan(front0 + out + along * 0.5f, ground + 0.2f),
                     FromPlan(front1 + out - along * 0.5f, ground + 0.2f), {0.12f, 0.25f});
        builder.SetGlow(0);
    }
}

// Adds one solid for each tier, by outline and top only. Ledges, awnings and what stands on the
// roof are not part of it.
void AddMassSolids(const Mass& mass, CityMeshes& meshes) {
    const Tiers tiers = TiersOf(mass);
    for (size_t tier = 0; tier < tiers.outlines.size(); ++tier)
        meshes.AddSolid(tiers.outlines[tier], tiers.tops[tier]);
}

} // namespace fc::content::buildings
