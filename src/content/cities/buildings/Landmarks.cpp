/*
 * Turns a block's landmark name into meshes and collision solids. BuildLandmark finds the name in
 * a table, derives a Site from the block and runs the matching function once per mesh builder it
 * is handed. The landmark functions place shared pieces such as bowls, slabs, columns and signs in
 * the Site's own axes. Colour, texture layer, glow and gloss are state held by the builder and
 * carry over to whatever is drawn next, so a piece that raises glow or gloss has to put it back to
 * 0. Solids are added in the near pass only; otherwise they would be repeated for each detail.
 */
#include "content/cities/buildings/Landmarks.h"

#include "content/cities/buildings/Masses.h"
#include "engine/core/Random.h"
#include "engine/render/mesh/Triangulate.h"

#include <cmath>
#include <functional>
#include <map>

namespace fc::content::buildings {
namespace {

constexpr Color kWhiteStone = Color::Hex(0xF2EEE4);
constexpr Color kTravertine = Color::Hex(0xE2D3B5);
constexpr Color kLead = Color::Hex(0x8E9EA6);
constexpr Color kBronze = Color::Hex(0x5E7F6A);
constexpr Color kPitch = Color::Hex(0x4E9A3E);
constexpr Color kTrack = Color::Hex(0xC9A878);
constexpr Color kWater = Color::Hex(0x3C8FB0);
constexpr Color kSteel = Color::Hex(0x6F767D);
constexpr Color kLamp = Color::Hex(0xFFF2C8);
constexpr Color kRed = Color::Hex(0xC8342C);
constexpr float kWaterGloss = 0.7f;
/// In parks, trees stand beyond this share of the free radius round a landmark.
constexpr float kOpenShare = 0.53f;

/// Where a landmark stands and which way it faces: the block's roomiest point, squared to its longest side.
struct Site {
    // Origin of the local axes used by At: x runs along `along`, y to its left. Negative y
    // therefore lies on the RightOf side, which the landmarks treat as their front. Someone
    // standing there and looking at the centre sees x grow from left to right.
    Vec2 centre;
    Vec2 along; ///< Unit.
    // The landmarks scale their sizes from this and mostly cap them, so that a large block does
    // not inflate the building.
    float room; ///< Radius of the free circle round the centre.
    Vec2 At(float x, float y) const { return centre + along * x - RightOf(along) * y; }
};

// Needs a building line that is not empty, since the indices wrap with a modulo by its size. On a
// tie the first of the longest sides wins, because the comparison is strict.
Site SiteOf(const Block& block) {
    const Polygon& line = block.buildingLine;
    size_t longest = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (Distance(line[i], line[(i + 1) % line.size()]) > Distance(line[longest], line[(longest + 1) % line.size()]))
            longest = i;
    }
    return {block.centre, Normalized(line[(longest + 1) % line.size()] - line[longest]), block.clearRadius};
}

// `radii` are half-lengths along and across `along`. The result has a non-negative signed area
// whichever way the points were generated. Calls with the same centre, direction and side count
// give points that match index by index, which AddBowl needs to join its rings.
Polygon Ellipse(Vec2 centre, Vec2 along, Vec2 radii, int sides) {
    Polygon outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        outline.push_back(centre + along * (std::cos(angle) * radii.x) - RightOf(along) * (std::sin(angle) * radii.y));
    }
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    return outline;
}

// Keeps the number and order of the points, so that rings made from matching outlines can be
// lofted together.
MeshBuilder::Points Raised(const Polygon& outline, float height) {
    MeshBuilder::Points points;
    for (const Vec2& point : outline)
        points.push_back(FromPlan(point, height));
    return points;
}

// Pieces.

/// An oval of stands round a pitch or an arena floor.
void AddBowl(MeshBuilder& b, CityMeshes& meshes, const Site& site, Vec2 radii, float height, Facade facade, Color wall,
             Color field, Detail detail) {
    const int sides = detail == Detail::Near ? 28 : 16;
    // Both outlines must have the same number of sides, as the loft below pairs their points.
    const Polygon outer = Ellipse(site.centre, site.along, radii, sides);
    const Polygon inner = Ellipse(site.centre, site.along, radii * 0.62f, sides);
    b.SetColor(wall);
    AddWalls(b, outer, 0, height, facade, std::round(height / 4), 0, 5);
    // Marked after the outer walls and before the loft, so that the Flip below turns only the
    // stands to face the field and leaves the walls facing outwards.
    const MeshBuilder::Mark stands = b.Here();
    b.SetColor(wall.Scaled(0.8f).WithAlpha(1)).SetLayer(static_cast<int>(Facade::Plain));
    // The stands fall in two slopes: from the rim to 80% of the height at 0.9 of the radii, then
    // down to 1.2 at 0.62 of the radii. With a height of 26 that is 26, 20.8 and 1.2. The field is
    // laid at the same 1.2 on the same inner outline, so the two meet without a gap.
    b.Loft({Raised(outer, height), Raised(Ellipse(site.centre, site.along, radii * 0.9f, sides), height * 0.8f),
            Raised(inner, 1.2f)},
           Shading::Flat, false);
    b.Flip(stands);
    b.SetColor(field).Floor(inner, 1.2f);
    if (detail == Detail::Near)
        meshes.AddSolid(outer, height);
}

/// A round drum with a dome on it.
void AddDomedDrum(MeshBuilder& b, CityMeshes& meshes, Vec2 centre, float radius, float base, float drum, Color wall,
                  Color dome, Detail detail) {
    // `base` is the height where the drum starts and `drum` is its own height, not a top. The
    // solid goes 0.6 of the radius above the drum to take in part of the dome: radius 20, base 18
    // and drum 12 give 18 + 12 + 12 = 42.
    const int sides = detail == Detail::Near ? 20 : 12;
    const Polygon ring = Ellipse(centre, {1, 0}, {radius, radius}, sides);
    b.SetColor(wall);
    AddWalls(b, ring, base, base + drum, Facade::Stone, std::round(drum / 5), 0, 4);
    // Slightly wider than the drum, so the dome's edge overhangs the wall instead of coinciding
    // with it.
    AddDome(b, centre, radius * 1.02f, base + drum, dome, sides);
    if (detail == Detail::Near)
        meshes.AddSolid(ring, base + drum + radius * 0.6f);
}

// Columns stand at both ends and evenly between, so 8 columns make 7 gaps. The max keeps a count
// of 1 from dividing by zero; that one column stands at `from`. Feet are at height 0 and the
// shafts taper to 88% of the radius. No solids are added.
void AddColumns(MeshBuilder& b, Vec2 from, Vec2 to, int count, float height, float radius, Color colour) {
    b.SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    for (int i = 0; i < count; ++i) {
        const Vec2 at = Lerp(from, to, static_cast<float>(i) / static_cast<float>(std::max(1, count - 1)));
        b.Cylinder(FromPlan(at, 0), FromPlan(at, height), radius, radius * 0.88f, 8);
    }
}

/// A triangular gable over a front from `left` to `right`, `depth` deep.
void AddPediment(MeshBuilder& b, Vec2 left, Vec2 right, Vec2 back, float base, float rise, Color colour) {
    // `back` is an offset from the front to the rear, not a point: callers pass the difference of
    // two corners. The triangle is extruded by it, which keeps the ridge level.
    const Vec2 middle = (left + right) / 2.0f;
    b.SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    b.Extrude({FromPlan(left, base), FromPlan(right, base), FromPlan(middle, base + rise)}, FromPlan(back));
}

// `storey` is a wanted storey height. The number of rows is rounded to whole storeys so that
// windows are not cut off, and is at least 1: a slab from 5 to 30 with storeys of 3.1 gives 25 /
// 3.1 = 8.06, so 8 rows.
void AddSlab(MeshBuilder& b, CityMeshes& meshes, const Polygon& outline, float bottom, float top, Facade facade,
             Color colour, float storey, Detail detail) {
    b.SetColor(colour);
    AddBlock(b, outline, bottom, top, facade, std::max(1.0f, std::round((top - bottom) / storey)));
    // AddSolid gets a top but no bottom, so a slab that starts above the ground adds none here. A
    // caller that wants an upper stage to be solid must add that itself, as Spire and DecoHotel
    // do.
    if (detail == Detail::Near && bottom <= 0)
        meshes.AddSolid(outline, top);
}

// The tip stays 0.05 wide in radius rather than closing to a point. `height` is measured from
// `base`.
void AddSpire(MeshBuilder& b, Vec2 at, float base, float height, float radius, Color colour) {
    b.SetColor(colour).SetLayer(static_cast<int>(Facade::Plain));
    b.Cylinder(FromPlan(at, base), FromPlan(at, base + height), radius, 0.05f, 4, Shading::Flat);
}

// `left` and `right` are as the reader sees them. They set both the winding and the direction of
// the text, so swapping them turns the face away. The quad spans the full width of one texture
// row: row 3 covers v from 0.75 to 1. White leaves the texture's colours untinted, and glow is 0
// again on return.
void AddSign(MeshBuilder& b, Vec2 left, Vec2 right, float bottom, float top, Facade layer, int row, float glow) {
    b.SetColor(kWhite).SetLayer(static_cast<int>(layer)).SetGlow(glow);
    const float v = static_cast<float>(row) * kCell;
    b.Quad(FromPlan(left, bottom), FromPlan(left, top), FromPlan(right, top), FromPlan(right, bottom), {0, v},
           {1, v + kCell});
    b.SetGlow(0);
}

void AddFloodlights(MeshBuilder& b, const Site& site, Vec2 radii, float height) {
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // Stadium passes the bowl's radii times 1.08, so each mast stands at 0.864 of both radii.
        // On the diagonal that is about 1.22 times the way to the oval's edge, hence outside the
        // stands, yet still just within the site's free circle.
        const Vec2 at = site.At(corner.x * radii.x * 0.8f, corner.y * radii.y * 0.8f);
        b.SetColor(kSteel).SetLayer(static_cast<int>(Facade::Plain));
        b.Cylinder(FromPlan(at, 0), FromPlan(at, height), 0.6f, 0.4f, 4, Shading::Flat);
        b.SetColor(kLamp).SetGlow(0.6f).Box(FromPlan(at, height + 1), {3.5f, 2, 3.5f}).SetGlow(0);
    }
}

void AddFountain(MeshBuilder& b, CityMeshes& meshes, Vec2 centre, float radius, Color stone, Detail detail) {
    const int sides = detail == Detail::Near ? 20 : 10;
    const Polygon basin = Ellipse(centre, {1, 0}, {radius, radius}, sides);
    b.SetColor(stone);
    AddWalls(b, basin, 0, 0.8f, Facade::Plain, 1);
    // The stone lid covers the whole basin and the water is a second lid 0.02 above it, inset by
    // 0.5. The inset leaves a stone rim showing, and the small lift keeps the two surfaces from
    // flickering through each other. The radius has to be well above 0.5.
    AddLid(b, Grown(basin, 0.01f), 0.8f);
    b.SetColor(kWater).SetGloss(kWaterGloss);
    AddLid(b, Grown(basin, -0.5f), 0.82f);
    // Gloss goes back to 0 before the stonework, which would otherwise shine like the water.
    b.SetGloss(0).SetColor(stone);
    const Vec3 middle = FromPlan(centre);
    b.Cylinder(middle, middle + kUp * 3.2f, radius * 0.12f, radius * 0.08f, 8);
    b.Cylinder(middle + kUp * 2.4f, middle + kUp * 2.8f, radius * 0.4f, radius * 0.45f, 12);
    b.SetColor(kBronze).Sphere(middle + kUp * 3.9f, 0.9f, 6);
    if (detail == Detail::Near)
        meshes.AddSolid(basin, 0.8f);
}

// `height` is that of the shaft alone. The plinth below takes 3 and the tip adds 2, so a height of
// 24 ends at 29.
void AddObelisk(MeshBuilder& b, CityMeshes& meshes, Vec2 at, float height, Detail detail) {
    b.SetColor(kTravertine).SetLayer(static_cast<int>(Facade::Plain));
    b.Box(FromPlan(at, 1.5f), {4.5f, 3, 4.5f});
    b.SetColor(Color::Hex(0xD9C7A4));
    // The box is centred at 1.5 and 3 high, so its top is at 3, where the shaft begins. Change one
    // and the other has to follow. Only the plinth becomes a solid, not the shaft.
    b.Cylinder(FromPlan(at, 3), FromPlan(at, 3 + height), 1.6f, 1.1f, 4, Shading::Flat);
    b.Cylinder(FromPlan(at, 3 + height), FromPlan(at, 5 + height), 1.1f, 0.02f, 4, Shading::Flat);
    if (detail == Detail::Near)
        meshes.AddSolid(Rectangle(at, {1, 0}, {4.5f, 4.5f}), 3);
}

// The landmarks, by name.

struct Context {
    // Everything here is borrowed for a single call of a landmark function. `b` changes with each
    // pass, while the site and style stay the same.
    MeshBuilder& b;
    CityMeshes& meshes;
    const Site& site;
    const CityStyle& style;
    Detail detail;
    bool Near() const { return detail == Detail::Near; }
};

using Build = std::function<void(Context&)>;

void Stadium(Context& c) {
    // With 50 of room the bowl is 45 by 35.1 in half-lengths; from about 106 of room the cap of 95
    // holds.
    const float radius = std::min(c.site.room * 0.9f, 95.0f);
    const Vec2 radii{radius, radius * 0.78f};
    AddBowl(c.b, c.meshes, c.site, radii, 26, Facade::Office, kWhiteStone, kPitch, c.detail);
    AddFloodlights(c.b, c.site, radii * 1.08f, 42);
}

// Four stages narrow towards the top: a podium of 1.6 sides, a shaft to 60% of the height, a stage
// of 0.72 sides to 85% and a crown of 0.44 sides. The mast comes on top of `height`, adding 22%: a
// tower of 190 reaches 231.8. The podium's corners stay within 0.91 of the free radius.
void Spire(Context& c, float height, Facade facade, Color colour) {
    const float side = std::min(c.site.room * 0.8f, 34.0f);
    const Polygon base = Rectangle(c.site.centre, c.site.along, {side * 1.6f, side * 1.6f});
    AddSlab(c.b, c.meshes, base, 0, 14, Facade::Shop, colour, 4, c.detail);
    const Polygon shaft = Rectangle(c.site.centre, c.site.along, {side, side});
    AddSlab(c.b, c.meshes, shaft, 0, height * 0.6f, facade, colour, c.style.storeyMetres, c.detail);
    // Grown moves every edge, so an inset of 0.14 takes 0.28 off the full width.
    const Polygon upper = Grown(shaft, -side * 0.14f);
    AddSlab(c.b, c.meshes, upper, height * 0.6f, height * 0.85f, facade, colour, c.style.storeyMetres, c.detail);
    const Polygon crown = Grown(shaft, -side * 0.28f);
    c.b.SetGlow(0.35f);
    AddSlab(c.b, c.meshes, crown, height * 0.85f, height, Facade::Glass, colour.Scaled(1.05f).WithAlpha(1), 3,
            c.detail);
    c.b.SetGlow(0);
    AddSpire(c.b, c.site.centre, height, height * 0.22f, side * 0.12f, kSteel);
    // Both upper stages start above the ground, so AddSlab gave them no solid. This one uses the
    // wider of the two outlines up to the crown's top.
    if (c.Near())
        c.meshes.AddSolid(upper, height);
}

void DecoHotel(Context& c) {
    const float width = std::min(c.site.room * 1.6f, 70.0f), depth = std::min(c.site.room * 0.9f, 28.0f);
    const Color pink = Color::Hex(0xF4B9C8), mint = Color::Hex(0xBFEBDD);
    const Polygon main = Rectangle(c.site.centre, c.site.along, {width, depth});
    c.b.SetColor(pink);
    // The ground floor is drawn apart from the slab above because it has its own facade. As that
    // slab starts at 5, the solid for the whole body is added by hand below.
    AddWalls(c.b, main, 0, 5, Facade::Shop, 1, 0, 4.6f);
    AddSlab(c.b, c.meshes, Rectangle(c.site.centre, c.site.along, {width, depth}), 5, 30, Facade::Deco, pink, 3.1f,
            c.detail);
    if (c.Near())
        c.meshes.AddSolid(main, 30);
    // Set forward by 0.2 of the depth and 0.6 deep, the tower runs from -0.5 to 0.1 of the depth,
    // so its face is flush with the hotel's front.
    const Polygon tower = Rectangle(c.site.At(0, -depth * 0.2f), c.site.along, {width * 0.3f, depth * 0.6f});
    AddSlab(c.b, c.meshes, tower, 30, 42, Facade::Deco, mint, 3.1f, c.detail);
    const Vec2 front = c.site.At(0, -depth / 2);
    c.b.SetColor(kWhite).SetLayer(static_cast<int>(Facade::Plain));
    AddBlock(c.b, Rectangle(front + RightOf(c.site.along) * 0.6f, c.site.along, {1.2f, 1.2f}), 5, 52);
    AddSign(c.b, c.site.At(-width * 0.25f, -depth / 2 - 0.7f), c.site.At(width * 0.25f, -depth / 2 - 0.7f), 30.5f,
            35.5f, Facade::Signs, static_cast<int>(SignRow::Hotel), 0.5f);
    c.b.SetColor(Color::Hex(0xFF4FB8)).SetGlow(0.55f);
    c.b.Beam(FromPlan(c.site.At(-width / 2, -depth / 2 - 0.2f), 5.3f),
             FromPlan(c.site.At(width / 2, -depth / 2 - 0.2f), 5.3f), {0.2f, 0.35f});
    c.b.SetGlow(0);
}

void Lighthouse(Context& c) {
    const Vec3 base = FromPlan(c.site.centre);
    AddFountain(c.b, c.meshes, c.site.centre, 7.5f, kWhiteStone, c.detail);
    // Six bands of 4.5 fill the heights 1 to 28, where the lamp begins, so the band count, band
    // height and lamp height belong together. Even bands are red. Each narrows by 0.2 and the next
    // starts another 0.05 in, which leaves a small step.
    for (int band = 0; band < 6; ++band) {
        const float from = 1 + static_cast<float>(band) * 4.5f;
        c.b.SetColor(band % 2 ? kWhiteStone : kRed)
            .Cylinder(base + kUp * from, base + kUp * (from + 4.5f), 3.2f - 0.25f * band, 3.0f - 0.25f * band, 12);
    }
    c.b.SetColor(kLamp).SetGlow(0.8f).Cylinder(base + kUp * 28.0f, base + kUp * 31.0f, 1.6f, 1.6f, 8).SetGlow(0);
    c.b.SetColor(kRed).Cylinder(base + kUp * 31.0f, base + kUp * 33.5f, 2.2f, 0.2f, 8);
}

// Drawn near only; the far passes get nothing. The jetties keep a fixed spacing of 22, from -44 to
// 44, while their length follows the room.
void Marina(Context& c) {
    if (!c.Near())
        return;
    // The fixed seed gives the boats the same colours on every build.
    Rng rng(11);
    for (int jetty = -2; jetty <= 2; ++jetty) {
        const Vec2 from = c.site.At(static_cast<float>(jetty) * 22, -c.site.room * 0.9f);
        const Vec2 to = c.site.At(static_cast<float>(jetty) * 22, c.site.room * 0.5f);
        c.b.SetColor(Color::Hex(0x9C7B58)).SetLayer(static_cast<int>(Facade::Plain));
        c.b.Beam(FromPlan(from, 0.1f), FromPlan(to, 0.1f), {2.5f, 0.3f});
        for (float t = 0.15f; t < 0.95f; t += 0.2f) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 at = Lerp(from, to, t) + c.site.along * (side * 5.0f);
                c.b.SetColor(rng.Chance(0.5f) ? kWhite : Color::Hex(0xDDE8F0));
                // The hulls are placed from sea level, not from the ground: they start 0.3 below
                // it and, being 1.5 high, end 1.2 above.
                const float keel = kSeaLevelMetres - 0.3f;
                // A triangle in plan, with two corners at the stern and the bow pointing to the
                // front side, pushed straight up.
                c.b.Extrude({FromPlan(at - RightOf(c.site.along) * 4.5f + c.site.along * 1.2f, keel),
                             FromPlan(at + RightOf(c.site.along) * 5.0f, keel),
                             FromPlan(at - RightOf(c.site.along) * 4.5f - c.site.along * 1.2f, keel)},
                            {0, 1.5f, 0});
            }
        }
    }
}

void Basilica(Context& c) {
    const float room = std::min(c.site.room, 60.0f);
    // The drum starts at 18, the top of the square base below. The two heights must change
    // together.
    AddDomedDrum(c.b, c.meshes, c.site.At(0, room * 0.2f), room * 0.42f, 18, 12, kTravertine, kLead, c.detail);
    const Polygon base = Rectangle(c.site.At(0, room * 0.2f), c.site.along, {room * 1.1f, room * 1.1f});
    AddSlab(c.b, c.meshes, base, 0, 18, Facade::Stone, kTravertine, 4.5f, c.detail);
    // The nave reaches from -0.75 to -0.25 of the room and the base begins at -0.35, so they
    // overlap and leave no gap between them.
    const Polygon nave = Rectangle(c.site.At(0, -room * 0.5f), c.site.along, {room * 0.7f, room * 0.5f});
    AddSlab(c.b, c.meshes, nave, 0, 24, Facade::Stone, kWhiteStone, 6, c.detail);
    // Corners 0 and 1 are the ends of the front edge, and corner 3 lies behind corner 0.
    AddPediment(c.b, nave[0], nave[1], nave[3] - nave[0], 24, 7, kWhiteStone);
    if (c.Near())
        AddColumns(c.b, c.site.At(-room * 0.33f, -room * 0.78f), c.site.At(room * 0.33f, -room * 0.78f), 8, 14, 0.9f,
                   kWhiteStone);
}

void Rotunda(Context& c) {
    const float radius = std::min(c.site.room * 0.55f, 24.0f);
    AddDomedDrum(c.b, c.meshes, c.site.centre, radius, 0, 20, Color::Hex(0xCDB992), kLead, c.detail);
    // The porch is 12 deep and centred 6 in front of the drum, so its back edge just touches the
    // drum's foremost point.
    const Polygon porch = Rectangle(c.site.At(0, -radius - 6), c.site.along, {radius * 1.3f, 12});
    c.b.SetColor(kTravertine);
    AddLid(c.b, Grown(porch, 0.5f), 1.0f);
    AddWalls(c.b, Grown(porch, 0.5f), 0, 1.0f, Facade::Plain, 1);
    AddPediment(c.b, porch[0], porch[1], porch[3] - porch[0], 14, 5, kTravertine);
    c.b.SetColor(kTravertine);
    AddLid(c.b, porch, 14);
    // The porch roof is 1 thick, from 13 to 14. The columns end at its underside and the pediment
    // stands on its top, so the three share these heights.
    AddWalls(c.b, porch, 13, 14, Facade::Plain, 1);
    AddColumns(c.b, porch[0] + (porch[3] - porch[0]) * 0.1f, porch[1] + (porch[2] - porch[1]) * 0.1f, 8, 13, 0.8f,
               kWhiteStone);
}

void Obelisk(Context& c) {
    AddObelisk(c.b, c.meshes, c.site.centre, 24, c.detail);
    for (const float side : {-1.0f, 1.0f})
        AddFountain(c.b, c.meshes, c.site.At(side * std::min(c.site.room * 0.55f, 30.0f), 0), 5, kTravertine, c.detail);
}

void Fountain(Context& c) {
    AddFountain(c.b, c.meshes, c.site.centre, std::min(c.site.room * 0.35f, 12.0f), kWhiteStone, c.detail);
}

void Forum(Context& c) {
    // Near and far passes each start from this seed and draw the same numbers for the columns, so
    // the same ones are broken at both details. The near-only draws for the fallen blocks come
    // last for that reason; moved ahead of the columns, they would make the ruin change with
    // distance.
    Rng rng(5);
    const float room = std::min(c.site.room, 70.0f);
    const Polygon platform = Rectangle(c.site.centre, c.site.along, {room * 1.2f, room * 0.6f});
    c.b.SetColor(kTravertine.Scaled(0.92f).WithAlpha(1));
    AddBlock(c.b, platform, 0, 1.2f);
    if (c.Near())
        c.meshes.AddSolid(platform, 1.2f);
    for (const float row : {-0.22f, 0.22f}) {
        for (int i = 0; i < 9; ++i) {
            const Vec2 at = c.site.At((static_cast<float>(i) / 8 - 0.5f) * room * 1.05f, row * room);
            // A standing column takes one draw fewer than a broken one, so changing the chance
            // also shifts the numbers that later columns get.
            const float height = rng.Chance(0.35f) ? rng.Range(2.0f, 6.0f) : 12;
            c.b.SetColor(kWhiteStone.Scaled(rng.Range(0.85f, 1.0f)).WithAlpha(1));
            c.b.Cylinder(FromPlan(at, 1.2f), FromPlan(at, 1.2f + height), 0.9f, 0.8f, c.Near() ? 10 : 6);
            if (c.Near())
                c.meshes.AddSolid(Rectangle(at, c.site.along, {1.8f, 1.8f}), 1.2f + height);
        }
    }
    // What is left of the entablature, over the columns that still stand.
    c.b.SetColor(kTravertine)
        .Beam(FromPlan(c.site.At(-room * 0.35f, -0.22f * room), 13.8f),
              FromPlan(c.site.At(-room * 0.05f, -0.22f * room), 13.8f), {2.2f, 1.6f});
    for (int i = 0; i < 6 && c.Near(); ++i) {
        const Vec2 at = c.site.At(rng.Range(-room, room) * 0.5f, rng.Range(-room, room) * 0.45f);
        c.b.SetColor(kWhiteStone.Scaled(0.9f).WithAlpha(1)).Box(FromPlan(at, 1.6f), {2.2f, 0.8f, 1.3f});
    }
}

void Arena(Context& c) {
    const float radius = std::min(c.site.room * 0.95f, 90.0f);
    AddBowl(c.b, c.meshes, c.site, {radius, radius * 0.82f}, 34, Facade::Stone, kTravertine, kTrack, c.detail);
}

void Circus(Context& c) {
    // Twice kOpenShare of the room is the full length, so the track ends where a park's trees
    // begin: 100 of room gives 106, or 53 each way.
    const float length = std::min(c.site.room * 2 * kOpenShare, 260.0f), width = std::min(c.site.room * 0.6f, 70.0f);
    const Polygon track = Ellipse(c.site.centre, c.site.along, {length / 2, width / 2}, 24);
    // Lifted slightly above kerb height so that the ground there does not cover it.
    c.b.SetColor(kTrack).SetLayer(static_cast<int>(Facade::Plain)).Floor(track, kKerbHeightMetres + 0.06f);
    const Polygon spina = Rectangle(c.site.centre, c.site.along, {length * 0.6f, 4});
    AddSlab(c.b, c.meshes, spina, 0, 1.5f, Facade::Plain, kTravertine, 2, c.detail);
    AddObelisk(c.b, c.meshes, c.site.centre, 16, c.detail);
}

void Lake(Context& c) {
    // The longer half-length is exactly the radius that trees keep clear. No solid is added.
    const Polygon lake = Ellipse(c.site.centre, c.site.along, {c.site.room * kOpenShare, c.site.room * 0.4f}, 24);
    c.b.SetColor(kWater).SetGloss(kWaterGloss).SetLayer(static_cast<int>(Facade::Plain));
    c.b.Floor(lake, kKerbHeightMetres + 0.08f);
    c.b.SetGloss(0);
}

void NeonSquare(Context& c) {
    const float reach = std::min(c.site.room * 0.8f, 40.0f);
    int row = 0;
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // The boards form a rectangle, 0.6 as deep as it is wide, and each one turns to face the
        // centre.
        const Vec2 at = c.site.At(corner.x * reach, corner.y * reach * 0.6f);
        const Vec2 facing = Normalized(c.site.centre - at);
        const Vec2 side = -RightOf(facing);
        c.b.SetColor(kSteel).SetLayer(static_cast<int>(Facade::Plain));
        // The board is 1 thick and centred 0.6 behind `at`, so its face is 0.1 behind the poster
        // and the two do not coincide.
        AddBlock(c.b, Rectangle(at - facing * 0.6f, side, {12, 1}), 0, 20);
        if (c.Near())
            c.meshes.AddSolid(Rectangle(at - facing * 0.6f, side, {12, 1}), 20);
        // `side` points to the right of a viewer at the centre, so the poster reads the right way
        // round. The four boards take rows 0 to 3, and the modulo keeps the row inside the layer
        // if more are added.
        AddSign(c.b, at - side * 6.0f, at + side * 6.0f, 9, 19, Facade::Posters, row++ % kCellsPerLayer, 0.6f);
    }
    c.b.SetColor(Color::Hex(0xC8102E)).SetLayer(static_cast<int>(Facade::Plain));
    const Polygon stand = Rectangle(c.site.centre, c.site.along, {14, 8});
    AddSlab(c.b, c.meshes, stand, 0, 3.5f, Facade::Plain, Color::Hex(0xC8102E), 3.5f, c.detail);
}

void Terminal(Context& c) {
    const float width = std::min(c.site.room * 1.7f, 110.0f), depth = std::min(c.site.room * 1.2f, 60.0f);
    const Polygon hall = Rectangle(c.site.centre, c.site.along, {width, depth});
    AddSlab(c.b, c.meshes, hall, 0, 26, Facade::Stone, Color::Hex(0xE3DAC6), 6.5f, c.detail);
    // 0.05 in front of the wall, so that the glass panes do not lie in the same plane as the
    // stone.
    const Vec2 front = c.site.At(0, -depth / 2 - 0.05f);
    const Vec2 across = c.site.along;
    for (int arch = -1; arch <= 1; ++arch) {
        const Vec2 middle = front + across * (static_cast<float>(arch) * width * 0.22f);
        c.b.SetColor(kWhite).SetLayer(static_cast<int>(Facade::Glass));
        // Half the layer's width and all of its height: two bays by four storeys on a pane 11 wide
        // and 16 high.
        c.b.Quad(FromPlan(middle - across * 5.5f, 4), FromPlan(middle - across * 5.5f, 20),
                 FromPlan(middle + across * 5.5f, 20), FromPlan(middle + across * 5.5f, 4), {0, 0}, {0.5f, 1.0f});
    }
    c.b.SetColor(kLamp).SetGlow(0.5f).Disc(FromPlan(front - RightOf(across) * 0.1f, 23), FromPlan(RightOf(across)),
                                           2.2f, 16);
    c.b.SetGlow(0);
    AddPediment(c.b, c.site.At(-width * 0.2f, -depth / 2), c.site.At(width * 0.2f, -depth / 2), -RightOf(across) * 4.0f,
                26, 6, Color::Hex(0xE3DAC6));
}

void Cathedral(Context& c) {
    const float length = std::min(c.site.room * 1.6f, 90.0f), width = std::min(c.site.room * 0.8f, 36.0f);
    // The nave's length runs from front to back, so its rectangle is built on this direction
    // instead of the site's. That shifts the corners: the front end is the edge from 3 to 0, and
    // the pediment's offset from 0 to 1 carries the roof over the full length.
    const Vec2 towards = -RightOf(c.site.along);
    const Polygon nave = Rectangle(c.site.centre, towards, {length, width});
    AddSlab(c.b, c.meshes, nave, 0, 22, Facade::Stone, Color::Hex(0xC9C2B4), 7, c.detail);
    AddPediment(c.b, nave[3], nave[0], nave[1] - nave[0], 22, 10, kLead);
    for (const float side : {-1.0f, 1.0f}) {
        // Being 10 square, the towers are flush with the front end of the nave and stand out 1
        // beyond its sides.
        const Vec2 at = c.site.centre - towards * (length / 2 - 5) + RightOf(towards) * (side * (width / 2 - 4));
        const Polygon tower = Rectangle(at, towards, {10, 10});
        AddSlab(c.b, c.meshes, tower, 0, 44, Facade::Stone, Color::Hex(0xC9C2B4), 7, c.detail);
        AddSpire(c.b, at, 44, 26, 6.5f, kLead);
    }
}

void TriumphalArch(Context& c) {
    const Vec2 along = c.site.along;
    for (const float side : {-1.0f, 1.0f}) {
        // Each pier covers 4.5 to 10.5 from the centre, leaving a passage 9 wide and ending flush
        // with the attic, which is 21 across.
        const Polygon pier = Rectangle(c.site.centre + along * (side * 7.5f), along, {6, 7});
        AddSlab(c.b, c.meshes, pier, 0, 18, Facade::Plain, kWhiteStone, 18, c.detail);
    }
    const Polygon attic = Rectangle(c.site.centre, along, {21, 7});
    // Starts at 18, so AddSlab makes no solid for it and the passage stays open underneath.
    AddSlab(c.b, c.meshes, attic, 18, 24, Facade::Plain, kWhiteStone, 6, c.detail);
    AddFountain(c.b, c.meshes, c.site.At(0, std::min(c.site.room * 0.5f, 30.0f)), 6, kWhiteStone, c.detail);
}

void Observatory(Context& c) {
    // The hall has a fixed size and does not follow the room. Its top at 9 is the base of all
    // three drums.
    const Polygon hall = Rectangle(c.site.centre, c.site.along, {46, 16});
    AddSlab(c.b, c.meshes, hall, 0, 9, Facade::Stone, kWhiteStone, 4.5f, c.detail);
    AddDomedDrum(c.b, c.meshes, c.site.centre, 9, 9, 4, kWhiteStone, Color::Hex(0x4D5358), c.detail);
    for (const float side : {-1.0f, 1.0f})
        AddDomedDrum(c.b, c.meshes, c.site.At(side * 20, 0), 4.5f, 9, 2, kWhiteStone, Color::Hex(0x4D5358), c.detail);
}

void Studio(Context& c) {
    const float room = std::min(c.site.room, 70.0f);
    for (int stage = -1; stage <= 1; ++stage) {
        // Halls are 0.62 of the room apart and 0.5 wide, which leaves alleys of 0.12: at 70 of
        // room, 8.4.
        const Polygon hall =
            Rectangle(c.site.At(static_cast<float>(stage) * room * 0.62f, 0), c.site.along, {room * 0.5f, room * 0.9f});
        // A storey as high as the hall gives a single row, so the doors fill the whole wall.
        AddSlab(c.b, c.meshes, hall, 0, 16, Facade::Garage, Color::Hex(0xEFE3C8), 16, c.detail);
        c.b.SetColor(Color::Hex(0xD9CBB0));
        // The Plain layer set here also serves the water tower drawn after the loop.
        c.b.SetLayer(static_cast<int>(Facade::Plain))
            .Extrude({FromPlan(hall[0], 16), FromPlan(hall[1], 16), FromPlan((hall[0] + hall[1]) / 2.0f, 20)},
                     FromPlan(hall[3] - hall[0]));
    }
    // The water tower with the studio's name.
    const Vec2 at = c.site.At(room * 0.95f, -room * 0.5f);
    c.b.SetColor(kSteel).Cylinder(FromPlan(at, 0), FromPlan(at, 24), 1.2f, 1.0f, 6);
    c.b.SetColor(kWhiteStone).Cylinder(FromPlan(at, 24), FromPlan(at, 33), 5.5f, 5.5f, 12);
    c.b.Cylinder(FromPlan(at, 33), FromPlan(at, 36), 5.7f, 0.3f, 12);
    // Just outside the tank's radius of 5.5, so the flat sign clears the curved wall.
    const Vec2 face = at + RightOf(c.site.along) * 5.6f;
    AddSign(c.b, face - c.site.along * 4.5f, face + c.site.along * 4.5f, 26, 31, Facade::Posters, 3, 0.4f);
}

void CityHall(Context& c) {
    const Polygon wings = Rectangle(c.site.centre, c.site.along, {std::min(c.site.room * 1.7f, 90.0f), 26});
    AddSlab(c.b, c.meshes, wings, 0, 18, Facade::Stone, kWhiteStone, 4.5f, c.detail);
    const Polygon tower = Rectangle(c.site.centre, c.site.along, {24, 24});
    // The tower rises from the ground through the wings, so it has a solid of its own up to 70.
    // The stage on top starts at 70 and gets none.
    AddSlab(c.b, c.meshes, tower, 0, 70, Facade::Stone, kWhiteStone, 4.5f, c.detail);
    const Polygon top = Grown(tower, -4);
    AddSlab(c.b, c.meshes, top, 70, 86, Facade::Stone, kWhiteStone, 4, c.detail);
    c.b.SetColor(kWhiteStone).SetLayer(static_cast<int>(Facade::Plain));
    c.b.Cylinder(FromPlan(c.site.centre, 86), FromPlan(c.site.centre, 104), 11, 0.4f, 4, Shading::Flat);
    c.b.SetColor(kLamp).SetGlow(0.7f).Box(FromPlan(c.site.centre, 105), {1, 2, 1}).SetGlow(0);
}

// Built on the first call and kept. The keys are matched exactly, case included, against the
// block's landmark name, and may differ from the function's name, as "Arch" does.
const std::map<std::string, Build, std::less<>>& Landmarks() {
    static const std::map<std::string, Build, std::less<>> table{
        {"Stadium", Stadium},     {"Spire", [](Context& c) { Spire(c, 190, Facade::Glass, Color::Hex(0xA9C3D3)); }},
        {"DecoHotel", DecoHotel}, {"Lighthouse", Lighthouse},
        {"Marina", Marina},       {"Basilica", Basilica},
        {"Obelisk", Obelisk},     {"Rotunda", Rotunda},
        {"Fountain", Fountain},   {"Forum", Forum},
        {"Arena", Arena},         {"Circus", Circus},
        {"Lake", Lake},           {"NeonSquare", NeonSquare},
        {"Terminal", Terminal},   {"Cathedral", Cathedral},
        {"Arch", TriumphalArch},  {"Observatory", Observatory},
        {"Studio", Studio},       {"CityHall", CityHall},
    };
    return table;
}

} // namespace

void BuildLandmark(const CityPlan& plan, const Block& block, const CityStyle& style, CityMeshes& meshes) {
    const auto found = Landmarks().find(block.landmark);
    // An unknown name draws nothing and raises no error. Leaving here also means that SiteOf never
    // sees such a block's outline.
    if (found == Landmarks().end())
        return;
    const Site site = SiteOf(block);
    // Each city's tallest tower has its own look.
    const bool spire = block.landmark == "Spire";
    ForEachDetailAndSkyline(meshes, site.centre, [&](MeshBuilder& builder, Detail detail) {
        Context context{builder, meshes, site, style, detail};
        // Solids once: with the near detail, which comes first.
        if (spire && plan.name == "NewYork")
            Spire(context, 300, Facade::Stone, Color::Hex(0xD8D0BE));
        else if (spire && plan.name == "Miami")
            Spire(context, 170, Facade::Balcony, Color::Hex(0xF7F7F2));
        else
            found->second(context);
        // Leaves the builder neutral for whatever is drawn into it next. Colour and layer are not
        // reset, so later code has to set its own.
        builder.SetGlow(0).SetGloss(0);
    });
}

} // namespace fc::content::buildings
