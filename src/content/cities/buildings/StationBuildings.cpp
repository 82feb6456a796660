#include "content/cities/buildings/StationBuildings.h"

#include "content/cities/buildings/Masses.h"

namespace fc::content::buildings {
namespace {

constexpr Color kCanopy = Color::Hex(0xF4F4F0);
constexpr Color kSteel = Color::Hex(0x6F767D);
constexpr Color kConcrete = Color::Hex(0xBDB8AE);
constexpr Color kBrush = Color::Hex(0x2C7BE5);
constexpr Color kApron = Color::Hex(0xD3D0C8);
constexpr Color kTyre = Color::Hex(0x26272B);
constexpr Color kDisplay = Color::Hex(0x1B3A4A);
/// How much of the city's own wall colour a station's hall takes.
constexpr float kLocalShare = 0.75f;
/// Just above the block's own ground, which lies on the kerb.
constexpr float kApronLiftMetres = kKerbHeightMetres + 0.04f;
/// The pylon's sign stands this high, to be seen over the traffic from a block away.
constexpr float kPylonMetres = 15.0f;
/// Within the margin that buildings leave round a forecourt.
constexpr float kPylonBesideMetres = 1.6f;
constexpr float kPylonBackMetres = 1.5f;

struct Look {
    SignRow sign;
    Color brand;
    Color wall;
};

Look LookOf(StationKind kind) {
    switch (kind) {
        case StationKind::Gas: return {SignRow::Fuel, Color::Hex(0xD8342C), Color::Hex(0xF1EEE8)};
        case StationKind::Service: return {SignRow::Service, Color::Hex(0x1F4E9C), Color::Hex(0xD9DEE6)};
        case StationKind::Wash: break;
    }
    return {SignRow::Wash, Color::Hex(0x16A3B8), Color::Hex(0xEAF6F8)};
}

/// A quad of the sign layer, facing the way `out` points.
void AddSignFace(MeshBuilder& b, Vec2 middle, Vec2 out, float width, float bottom, float top, SignRow row) {
    const Vec2 side = -RightOf(out) * (width / 2);
    const Vec2 left = middle - side, right = middle + side;
    const float v = static_cast<float>(row) * kCell;
    b.SetColor(kWhite).SetLayer(static_cast<int>(Facade::Signs)).SetGlow(0.5f);
    b.Quad(FromPlan(left, bottom), FromPlan(left, top), FromPlan(right, top), FromPlan(right, bottom), {0, v},
           {1, v + kCell});
    // Whatever follows is plain again: posts and brushes printed with sign lettering look like advertising columns.
    b.SetGlow(0).SetLayer(static_cast<int>(Facade::Plain));
}

void AddPylon(MeshBuilder& b, CityMeshes& meshes, const StationSite& site, const Look& look, Detail detail) {
    // Beside the site rather than on it, where cars do not cross, and at the front, to be seen down the street.
    const Vec2 at = site.Point(-StationSite::kWidthMetres / 2 - kPylonBesideMetres, kPylonBackMetres);
    const Vec2 toStreet = -RightOf(site.heading);
    b.SetColor(kSteel).SetLayer(static_cast<int>(Facade::Plain));
    b.Box(FromPlan(at, kPylonMetres / 2 - 1.5f), {0.7f, kPylonMetres - 3, 0.7f});
    b.SetColor(look.brand);
    AddBlock(b, Rectangle(at, toStreet, {6.4f, 0.8f}), kPylonMetres - 3.2f, kPylonMetres);
    // Both faces, for traffic from either way.
    for (const float side : {1.0f, -1.0f}) {
        const Vec2 out = site.heading * side;
        AddSignFace(b, at + out * 0.42f, out, 6.0f, kPylonMetres - 2.9f, kPylonMetres - 0.3f, look.sign);
    }
    if (detail == Detail::Near)
        meshes.AddSolid(Rectangle(at, toStreet, {0.7f, 0.7f}), kPylonMetres);
}

/// The shop or the workshop behind the forecourt, with the brand across its front.
void AddHall(MeshBuilder& b, CityMeshes& meshes, const StationSite& site, const Look& look, float from, float width,
             float height, Facade facade, Detail detail) {
    const Vec2 centre = site.Point(0, from + (StationSite::kDepthMetres - from) / 2);
    const float depth = StationSite::kDepthMetres - from - 0.5f;
    const Polygon hall = Rectangle(centre, site.heading, {width, depth});
    b.SetColor(look.wall);
    AddWalls(b, hall, 0, height, facade, 1, 0, 5.5f);
    b.SetColor(kConcrete);
    AddLid(b, hall, height);
    b.SetColor(look.brand);
    const Polygon fascia = Grown(hall, 0.3f);
    AddWalls(b, fascia, height - 0.2f, height + 1.6f, Facade::Plain, 1);
    AddLid(b, fascia, height + 1.6f);
    AddSignFace(b, site.Point(0, from - 0.35f), -RightOf(site.heading), std::min(width * 0.6f, 14.0f), height,
                height + 1.4f, look.sign);
    if (detail == Detail::Near)
        meshes.AddSolid(hall, height + 1.6f);
}

void AddGasCanopy(MeshBuilder& b, CityMeshes& meshes, const StationSite& site, const Look& look, Detail detail) {
    constexpr float kLength = 30, kFrom = 1.0f, kTo = 8.2f, kUnder = 5.2f, kOver = 6.2f;
    const Polygon roof = Rectangle(site.Point(0, (kFrom + kTo) / 2), site.heading, {kLength, kTo - kFrom});
    b.SetColor(kCanopy).SetLayer(static_cast<int>(Facade::Plain));
    AddWalls(b, roof, kUnder, kOver, Facade::Plain, 1);
    AddLid(b, roof, kOver);
    b.SetColor(kCanopy.Scaled(0.8f).WithAlpha(1)).SetGlow(0.4f).Floor(roof, kUnder);
    b.SetGlow(0).SetColor(look.brand);
    AddWalls(b, Grown(roof, 0.05f), kOver - 0.45f, kOver - 0.1f, Facade::Plain, 1);
    AddSignFace(b, site.Point(0, kFrom - 0.08f), -RightOf(site.heading), 9, kUnder + 0.1f, kOver - 0.5f, look.sign);
    if (detail == Detail::Near)
        meshes.AddSolid(roof, kOver, kUnder);
    // Posts and pumps beside the bay, on the far side from the street.
    for (const float along : {-11.0f, 0.0f, 11.0f}) {
        const Vec2 post = site.Point(along, 7.6f);
        b.SetColor(kCanopy).Box(FromPlan(post, kUnder / 2), {0.5f, kUnder, 0.5f});
        if (detail == Detail::Near)
            meshes.AddSolid(Rectangle(post, site.heading, {0.5f, 0.5f}), kUnder);
    }
    for (const float along : {-5.5f, 5.5f}) {
        const Vec2 pump = site.Point(along, 7.4f);
        b.SetColor(look.wall);
        AddBlock(b, Rectangle(pump, site.heading, {1.0f, 0.6f}), 0, 1.8f);
        // A lit price display on both faces, and the nozzle's holster under it.
        b.SetColor(kDisplay).SetGlow(0.6f);
        AddBlock(b, Rectangle(pump, site.heading, {0.72f, 0.64f}), 1.2f, 1.62f);
        b.SetGlow(0).SetColor(kSteel);
        AddBlock(b, Rectangle(pump, site.heading, {0.22f, 0.7f}), 0.85f, 1.05f);
        b.SetColor(look.brand);
        AddBlock(b, Rectangle(pump, site.heading, {1.05f, 0.65f}), 1.8f, 2.1f);
        if (detail == Detail::Near)
            meshes.AddSolid(Rectangle(pump, site.heading, {1.0f, 0.6f}), 1.8f);
    }
}

/// A gantry over the bay, its posts on either side of it, with the brushes hanging clear of the car.
void AddWashGantry(MeshBuilder& b, CityMeshes& meshes, const StationSite& site, const Look& look, Detail detail) {
    for (const float along : {-4.0f, 4.0f}) {
        for (const float inwards : {1.2f, 7.8f}) {
            const Vec2 post = site.Point(along, inwards);
            b.SetColor(look.brand)
                .SetLayer(static_cast<int>(Facade::Plain))
                .Box(FromPlan(post, 2.3f), {0.4f, 4.6f, 0.4f});
            if (detail == Detail::Near)
                meshes.AddSolid(Rectangle(post, site.heading, {0.4f, 0.4f}), 4.6f);
        }
        b.SetColor(look.brand)
            .Beam(FromPlan(site.Point(along, 1.0f), 4.7f), FromPlan(site.Point(along, 8.0f), 4.7f), {0.5f, 0.6f});
    }
    b.SetColor(look.wall);
    AddWalls(b, Rectangle(site.Point(0, 4.5f), site.heading, {8.8f, 7.4f}), 4.4f, 5.6f, Facade::Plain, 1);
    AddLid(b, Rectangle(site.Point(0, 4.5f), site.heading, {8.8f, 7.4f}), 5.6f);
    AddSignFace(b, site.Point(0, 0.75f), -RightOf(site.heading), 7, 4.5f, 5.5f, SignRow::Wash);
    if (detail == Detail::Far)
        return;
    meshes.AddSolid(Rectangle(site.Point(0, 4.5f), site.heading, {8.8f, 7.4f}), 5.6f, 4.4f);
    // Upright rollers at the mouths of the bay, beside the posts, where they neither stand in a car's way nor between
    // the chase camera and a car that waits in the bay.
    for (const float along : {-4.0f, 4.0f}) {
        for (const float inwards : {2.0f, 7.0f}) {
            const Vec2 brush = site.Point(along, inwards);
            b.SetColor(kBrush).Cylinder(FromPlan(brush, 0.3f), FromPlan(brush, 4.4f), 0.42f, 0.42f, 10);
            meshes.AddSolid(Rectangle(brush, site.heading, {0.8f, 0.8f}), 4.4f);
        }
    }
}

/// Worn tyres piled by the workshop doors.
void AddTyreStacks(MeshBuilder& b, CityMeshes& meshes, const StationSite& site, Detail detail) {
    constexpr float kTyreRadius = 0.36f, kTyreHeight = 0.24f;
    constexpr int kStacks = 3;
    // Against the wall at the corners, out of the way of a car leaving the bay at a slant.
    for (const float along : {-16.3f, 15.0f, 16.3f}) {
        const Vec2 at = site.Point(along, 9.55f);
        const int tyres = along > 16 ? kStacks + 1 : kStacks + 2;
        for (int tyre = 0; tyre < tyres; ++tyre) {
            const float bottom = kApronLiftMetres + static_cast<float>(tyre) * kTyreHeight;
            b.SetColor(tyre % 2 == 0 ? kTyre : kTyre.Scaled(1.25f).WithAlpha(1));
            b.Cylinder(FromPlan(at, bottom), FromPlan(at, bottom + kTyreHeight * 0.96f), kTyreRadius, kTyreRadius,
                       detail == Detail::Near ? 12 : 6);
        }
        if (detail == Detail::Near)
            meshes.AddSolid(Rectangle(at, site.heading, {0.7f, 0.7f}), kTyreHeight * static_cast<float>(tyres));
    }
}

/// A concrete forecourt, paler than the block round it, with a band of the brand along the pavement.
void AddApron(MeshBuilder& b, const StationSite& site, const Look& look) {
    b.SetColor(kApron).SetLayer(static_cast<int>(Facade::Plain)).Floor(site.Footprint(), kApronLiftMetres);
    const Polygon band = Rectangle(site.Point(0, 0.35f), site.heading, {StationSite::kWidthMetres - 1, 0.3f});
    b.SetColor(look.brand).Floor(band, kApronLiftMetres + 0.005f);
}

} // namespace

void BuildStationBuilding(const StationSite& site, const CityStyle& style, CityMeshes& meshes) {
    Look look = LookOf(site.kind);
    // The brand is the same everywhere; the walls behind it are those of the street it stands in.
    const std::vector<BuildingKind>& locals = style.RuleFor(LandUse::LowRise).kinds;
    if (!locals.empty() && !locals.front().walls.empty())
        look.wall = Lerp(look.wall, locals.front().walls[site.block % locals.front().walls.size()], kLocalShare);
    ForEachDetail(meshes, site.front, [&](MeshBuilder& b, Detail detail) {
        AddApron(b, site, look);
        AddPylon(b, meshes, site, look, detail);
        switch (site.kind) {
            case StationKind::Gas:
                AddHall(b, meshes, site, look, 12, 24, 4.2f, Facade::Shop, detail);
                AddGasCanopy(b, meshes, site, look, detail);
                break;
            case StationKind::Service:
                AddHall(b, meshes, site, look, 10, 34, 6.5f, Facade::Garage, detail);
                AddTyreStacks(b, meshes, site, detail);
                break;
            case StationKind::Wash:
                AddHall(b, meshes, site, look, 11, 26, 5.0f, Facade::Garage, detail);
                AddWashGantry(b, meshes, site, look, detail);
                break;
        }
    });
}

} // namespace fc::content::buildings
