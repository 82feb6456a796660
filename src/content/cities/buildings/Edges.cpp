#include "content/cities/buildings/Edges.h"

#include "content/cities/buildings/Masses.h"
#include "engine/core/Random.h"

#include <cmath>

namespace fc::content::buildings {
namespace {

/// The land beyond the rim reaches this far, and the sea farther, out to where the backdrop ends.
constexpr float kLandReachMetres = 4500.0f;
constexpr float kSeaReachMetres = 6000.0f;
constexpr float kWaterGloss = 0.75f;
/// Past the sand's wall the beach slopes into the sea over this much.
constexpr float kShoreMetres = 30.0f;
constexpr float kHillStepMetres = 45.0f;
/// Across a harbour or a river.
constexpr float kFarShoreMetres = 650.0f;

Vec2 Outwards(const RimSegment& segment) {
    return RightOf(Normalized(segment.to - segment.from));
}

/// The outward direction at each end of a segment, halfway between its neighbours', so that bands meet at corners.
struct Ends {
    Vec2 from, to;
};

Ends EndsOf(const std::vector<RimSegment>& rim, size_t i) {
    const size_t count = rim.size();
    const Vec2 before = Outwards(rim[(i + count - 1) % count]), here = Outwards(rim[i]),
               after = Outwards(rim[(i + 1) % count]);
    // A jog that turns back on itself keeps its own direction, or the band would reach out for kilometres.
    const auto bisect = [&](Vec2 other) {
        return Dot(here, other) < 0 ? here : (here + other) / (1 + Dot(here, other));
    };
    return {bisect(before), bisect(after)};
}

/// A strip between two distances out from a segment, each with its own height.
void AddBand(MeshBuilder& builder, const RimSegment& segment, Ends ends, float fromDistance, float toDistance,
             float fromHeight, float toHeight) {
    // Seen from above with the outside at the top, rows run from `to` to `from`, and the farther row lies above.
    builder.Grid({{FromPlan(segment.to + ends.to * fromDistance, fromHeight),
                   FromPlan(segment.from + ends.from * fromDistance, fromHeight)},
                  {FromPlan(segment.to + ends.to * toDistance, toHeight),
                   FromPlan(segment.from + ends.from * toDistance, toHeight)}},
                 Shading::Flat);
}

/// One sea under all the land, so that coasts and quays need no shape of their own.
void AddSea(MeshBuilder& builder, const CityStyle& style) {
    builder.SetColor(style.water).SetGloss(kWaterGloss).SetLayer(static_cast<int>(Facade::Plain));
    builder.Floor({{-kSeaReachMetres, -kSeaReachMetres},
                   {kSeaReachMetres, -kSeaReachMetres},
                   {kSeaReachMetres, kSeaReachMetres},
                   {-kSeaReachMetres, kSeaReachMetres}},
                  kSeaLevelMetres);
    builder.SetGloss(0);
}

/// Hills that rise from the edge of the map to a ridge, in the colours of dry grass and rock.
void AddHills(MeshBuilder& builder, const RimSegment& segment, Ends ends, const CityStyle& style, Rng& rng) {
    constexpr float kDistances[] = {0, 60, 180, 380, 650, 1000, 1700, 2800};
    constexpr float kHeights[] = {kKerbHeightMetres, 4, 30, 95, 150, 110, 190, 80};
    // Past both ends, so that the hills of neighbouring pieces overlap rather than leave a gap.
    constexpr float kOverlapMetres = 40;
    const float length = Distance(segment.from, segment.to);
    const int steps = std::max(1, static_cast<int>(length / kHillStepMetres));
    const float phase = rng.Range(0.0f, 10.0f);
    std::vector<MeshBuilder::Points> rows;
    for (int ring = 0; ring < std::ssize(kDistances); ++ring) {
        MeshBuilder::Points row;
        for (int step = steps; step >= 0; --step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 direction = Normalized(segment.to - segment.from);
            const Vec2 along = Lerp(segment.from, segment.to, t) + direction * ((t * 2 - 1) * kOverlapMetres);
            const Vec2 out = Normalized(Lerp(ends.from, ends.to, t)) * Lerp(Length(ends.from), Length(ends.to), t);
            const float swell = 0.65f + 0.35f * std::sin(phase + t * length / 170.0f + ring * 1.3f) +
                                0.15f * std::sin(phase * 2 + t * length / 61.0f);
            const float height = ring == 0 ? kHeights[0] : kHeights[ring] * swell;
            row.push_back(FromPlan(along + out * kDistances[ring], height));
        }
        rows.push_back(std::move(row));
    }
    const MeshBuilder::Mark mark = builder.Here();
    builder.SetColor(kWhite).Grid(rows, Shading::Smooth);
    const Color dry = Lerp(style.lawn, style.far, 0.6f), rock = style.far.Scaled(0.85f).WithAlpha(1);
    builder.Modify(mark, [&](Vertex& vertex) {
        const float height = vertex.position.y;
        vertex.color = height < 20 ? Lerp(style.lawn, dry, height / 20) : Lerp(dry, rock, (height - 20) / 120);
    });
}

/// Where the outward directions of two neighbouring pieces differ, as at a jog that turns back, their bands leave a
/// wedge between them, which this fills.
void FillWedge(MeshBuilder& builder, Vec2 corner, Vec2 fromDirection, Vec2 toDirection, float reach) {
    const Vec2 a = Normalized(fromDirection), b = Normalized(toDirection);
    if (Dot(a, b) > 0.999f)
        return;
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps; ++step) {
        const Vec2 first = Normalized(Lerp(a, b, static_cast<float>(step) / kSteps));
        const Vec2 second = Normalized(Lerp(a, b, static_cast<float>(step + 1) / kSteps));
        builder.Polygon({FromPlan(corner, kKerbHeightMetres), FromPlan(corner + first * reach, kKerbHeightMetres),
                         FromPlan(corner + second * reach, kKerbHeightMetres)},
                        FromPlan(corner, kKerbHeightMetres + 10));
    }
}

/// Lifeguard huts on stilts along the sand, just past where cars may go, in the city's colours.
void AddLifeguardHuts(const RimSegment& segment, const CityStyle& style, CityMeshes& meshes, Rng& rng) {
    const float length = Distance(segment.from, segment.to);
    const Vec2 along = Normalized(segment.to - segment.from), out = RightOf(along);
    for (float t = rng.Range(20.0f, 80.0f); t < length - 10; t += rng.Range(110.0f, 170.0f)) {
        const Vec2 at = segment.from + along * t + out * (segment.reach + 3.5f);
        const Color colour = rng.Pick(style.RuleFor(LandUse::LowRise).kinds.front().walls);
        ForEachDetail(meshes, at, [&](MeshBuilder& b, Detail detail) {
            b.SetLayer(static_cast<int>(Facade::Plain)).SetColor(kWhite);
            if (detail == Detail::Near) {
                for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
                    const Vec2 leg = at + along * (corner.x * 1.3f) + out * (corner.y * 1.1f);
                    b.Box(FromPlan(leg, kKerbHeightMetres + 1.0f), {0.18f, 2.0f, 0.18f});
                }
            }
            b.Box(FromPlan(at, kKerbHeightMetres + 2.1f), {3.4f, 0.2f, 3.0f});
            b.SetColor(colour);
            AddBlock(b, Rectangle(at, along, {2.4f, 2.0f}), kKerbHeightMetres + 2.2f, kKerbHeightMetres + 4.2f,
                     Facade::Plain, 1);
            b.SetColor(kWhite);
            AddBlock(b, Rectangle(at, along, {3.0f, 2.6f}), kKerbHeightMetres + 4.2f, kKerbHeightMetres + 4.45f,
                     Facade::Plain, 1);
        });
    }
}

/// A row of buildings facing the outermost street from beyond it.
void AddRimBuildings(const RimSegment& segment, const Polygon& rimLine, const LotRule& rule, const CityStyle& style,
                     CityMeshes& meshes, std::vector<Polygon>& placed, Rng& rng) {
    // Walking the segment backwards puts its outside on the left, where lots are raised.
    const Vec2 a = segment.to, b = segment.from;
    const float length = Distance(a, b);
    const Vec2 along = Normalized(b - a), inwards = -RightOf(along);
    float t = 0;
    while (t + rule.minWidth <= length) {
        const float width = std::min(rng.Range(rule.minWidth, rule.maxWidth), length - t);
        const Vec2 front = a + inwards * rule.setback;
        const Lot lot{{front + along * (t + rule.gap / 2), front + along * (t + width - rule.gap / 2),
                       front + along * (t + width - rule.gap / 2) + inwards * rule.depth,
                       front + along * (t + rule.gap / 2) + inwards * rule.depth}};
        const Polygon outline(lot.corners.begin(), lot.corners.end());
        const auto touchesTheCity = [&](Vec2 corner) {
            return Contains(rimLine, Lerp(corner, (lot.corners[0] + lot.corners[2]) / 2.0f, 0.02f));
        };
        if (std::ranges::none_of(outline, touchesTheCity) &&
            std::ranges::none_of(rimLine, [&](Vec2 point) { return Contains(outline, point); }) &&
            std::ranges::none_of(placed, [&](const Polygon& other) { return Overlap(outline, other); })) {
            placed.push_back(outline);
            const Mass mass = RaiseMass(lot, rule, style, rng);
            ForEachDetail(meshes, (lot.corners[0] + lot.corners[2]) / 2.0f,
                          [&](MeshBuilder& builder, Detail detail) { DressMass(mass, style, builder, detail); });
            AddMassSolids(mass, meshes);
        }
        t += width;
    }
}

/// Plain blocks of a city that goes on beyond the map: nearer ones in the tiles, farther ones only in the skyline.
void AddFarCity(CityMeshes& meshes, const RimSegment& segment, const Polygon& rimLine, Ends ends,
                const CityStyle& style, const LotRule& rule, float from, float to, float spacing, bool skylineOnly,
                Rng& rng) {
    const float length = Distance(segment.from, segment.to);
    const Vec2 along = Normalized(segment.to - segment.from);
    for (float distance = from; distance < to; distance += rng.Range(0.7f, 1.2f) * spacing) {
        for (float t = rng.Range(0.0f, spacing); t < length; t += rng.Range(0.6f, 1.4f) * spacing) {
            const float share = t / length;
            const Vec2 out = Lerp(ends.from, ends.to, share);
            const Vec2 centre = Lerp(segment.from, segment.to, share) + out * distance;
            const BuildingKind& kind = rng.Pick(rule.kinds);
            const int floors = rng.Range(kind.minFloors, kind.maxFloors + 1);
            const float top = style.groundStoreyMetres + static_cast<float>(floors - 1) * style.storeyMetres;
            const Color wall = rng.Pick(kind.walls);
            const Polygon outline = Rectangle(centre, along, {rng.Range(16.0f, 30.0f), rng.Range(12.0f, 24.0f)});
            // Where the edge turns in, a block out from one piece could stand over the streets of the next.
            if (Contains(rimLine, centre) || DistanceToOutline(rimLine, centre) < from * 0.8f)
                continue;
            const auto draw = [&](MeshBuilder& builder, Detail) {
                builder.SetColor(wall);
                AddWalls(builder, outline, 0, top, kind.facade, static_cast<float>(floors));
                builder.SetColor(style.roof);
                AddLid(builder, outline, top);
            };
            if (skylineOnly)
                draw(meshes.Skyline(centre), Detail::Distant);
            else
                ForEachDetail(meshes, centre, draw);
        }
    }
}

} // namespace

void BuildEdges(const CityPlan& plan, const CityStyle& style, CityMeshes& meshes) {
    Rng rng(plan.seed * 104729u + 5);
    std::vector<Polygon> placed;
    MeshBuilder& scenery = meshes.Scenery();
    Polygon rimLine;
    for (const RimSegment& segment : plan.rim)
        rimLine.push_back(segment.from);
    // As under the blocks: a skirt that faces the city, behind the outer pavement.
    scenery.SetColor(style.ground).SetLayer(static_cast<int>(Facade::Plain));
    const Polygon skirt = Grown(rimLine, 0.15f);
    AddWalls(scenery, Polygon(skirt.rbegin(), skirt.rend()), kSeaLevelMetres - 0.3f, kKerbHeightMetres, Facade::Plain,
             1);
    for (size_t i = 0; i < plan.rim.size(); ++i) {
        const RimSegment& segment = plan.rim[i];
        const Ends ends = EndsOf(plan.rim, i);
        const size_t before = (i + plan.rim.size() - 1) % plan.rim.size();
        if (segment.use != LandUse::Water && segment.use != LandUse::Hills) {
            scenery.SetLayer(static_cast<int>(Facade::Plain)).SetGloss(0);
            scenery.SetColor(segment.use == LandUse::Beach                                   ? style.sand
                             : segment.use == LandUse::Park || segment.use == LandUse::Ruins ? style.lawn
                                                                                             : style.ground);
            FillWedge(scenery, segment.from, EndsOf(plan.rim, before).to, ends.from,
                      segment.use == LandUse::Beach ? segment.reach + 5 : kLandReachMetres);
        }
        scenery.SetLayer(static_cast<int>(Facade::Plain)).SetGloss(0);
        switch (segment.use) {
            case LandUse::Beach: {
                const float wall = segment.reach + 5;
                scenery.SetColor(style.sand);
                AddBand(scenery, segment, ends, 0, wall, kKerbHeightMetres, kKerbHeightMetres);
                AddBand(scenery, segment, ends, wall, wall + kShoreMetres, kKerbHeightMetres, kSeaLevelMetres - 0.5f);
                if (!style.RuleFor(LandUse::LowRise).kinds.empty())
                    AddLifeguardHuts(segment, style, meshes, rng);
                break;
            }
            case LandUse::Water: {
                // A quay, the water, and across it a shore with a town of its own.
                scenery.SetColor(style.paving.Scaled(0.75f).WithAlpha(1));
                AddBand(scenery, segment, ends, 0, 0.01f, kKerbHeightMetres, kSeaLevelMetres - 0.3f);
                AddBand(scenery, segment, ends, kFarShoreMetres, kFarShoreMetres + 0.01f, kSeaLevelMetres - 0.3f,
                        kKerbHeightMetres);
                scenery.SetColor(style.ground);
                AddBand(scenery, segment, ends, kFarShoreMetres + 0.01f, kLandReachMetres, kKerbHeightMetres,
                        kKerbHeightMetres);
                const LotRule& across = style.RuleFor(LandUse::MidRise);
                if (!across.kinds.empty())
                    AddFarCity(meshes, segment, rimLine, ends, style, across, kFarShoreMetres + 30,
                               kFarShoreMetres + 400, 85, true, rng);
                break;
            }
            case LandUse::Hills: AddHills(scenery, segment, ends, style, rng); break;
            default: {
                scenery.SetColor(segment.use == LandUse::Park || segment.use == LandUse::Ruins ? style.lawn
                                                                                               : style.ground);
                AddBand(scenery, segment, ends, 0, kLandReachMetres, kKerbHeightMetres, kKerbHeightMetres);
                const LotRule& rule = style.RuleFor(segment.use);
                if (!rule.kinds.empty()) {
                    AddRimBuildings(segment, rimLine, rule, style, meshes, placed, rng);
                    AddFarCity(meshes, segment, rimLine, ends, style, rule, rule.depth + 25, 250, 50, false, rng);
                    AddFarCity(meshes, segment, rimLine, ends, style, rule, 300, 700, 55, true, rng);
                }
                break;
            }
        }
    }
    // Last, so that where land lies over it the depth test spares the rasteriser shading the water first.
    AddSea(scenery, style);
}

} // namespace fc::content::buildings
