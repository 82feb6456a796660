/*
 * Turns the plan's streets and junctions into coloured meshes, filed in the shared chunks by
 * position. Each street is cut into stretches, and each stretch is drawn as a banded carriageway
 * for near views, a single quad for far ones, and kerbs and pavements for both. Each junction is a
 * fan of triangles with strips round its corners. Carriageways lie at height 0 and pavements at
 * kerb height, joined by upright kerb faces. One random generator seeded by the plan runs through
 * all the streets in order, so adding or reordering streets changes the shades of those that
 * follow.
 */
#include "content/cities/streets/RoadSurfaces.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/Chunks.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/Surfaces.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace fc::content::streets {
namespace {

/// The granite edge along the top of a kerb.
constexpr float kKerbStoneMetres = 0.3f;
/// Kerb faces are a little darker than their tops.
constexpr float kKerbFaceShade = 0.8f;
/// Each stretch of road is a shade between fresh and worn.
constexpr float kMostWear = 0.8f;
/// Tyres polish two darker tracks along each lane.
constexpr float kTrackFromLaneCentreMetres = 0.85f;
// Narrower than the 1.7 m between a lane's two track centres, which leaves 1 m of lighter road
// between them.
constexpr float kTrackWidthMetres = 0.7f;
constexpr float kTrackShade = 0.93f;

/// Across the carriageway from its left kerb: where each band of one shade ends, and whether it is a wheel track.
std::vector<std::pair<float, bool>> Bands(const StreetProfile& profile) {
    // Each entry is the right edge of a band that starts where the one before it ends. A lane
    // centred at 3 m has its left track centred at 2.15 m, giving {1.8, false} for the plain road
    // up to the track and {2.5, true} for the track itself. This holds only while lane centres are
    // more than 2.4 m apart, or tracks would overlap.
    std::vector<std::pair<float, bool>> bands;
    for (const float side : {-1.0f, 1.0f}) {
        for (int lane = 0; lane < profile.lanesEachWay; ++lane) {
            for (const float track : {-kTrackFromLaneCentreMetres, kTrackFromLaneCentreMetres}) {
                const float centre = side * profile.LaneOffset(lane) + track;
                bands.push_back({centre - kTrackWidthMetres / 2, false});
                bands.push_back({centre + kTrackWidthMetres / 2, true});
            }
        }
    }
    // The loops don't visit the edges from left to right, but the quads are drawn by stepping from
    // one edge to the next.
    std::ranges::sort(bands);
    // Plain road from the last track to the right kerb. It is added after the sort because it must
    // close the list.
    bands.push_back({profile.HalfWidth(), false});
    return bands;
}

void BuildStreet(const CityPlan& plan, const Street& street, const StreetLook& look, Rng& rng, Chunks& surfaces) {
    const float kerb = street.profile.HalfWidth();
    const float stone = kerb + kKerbStoneMetres;
    const float back = kerb + plan.pavementWidth;
    // Cuts fall halfway between tile centres, so each stretch belongs to one tile: centres 5, 15
    // and 25 on a street from 0 to 30 give cuts 0, 10, 20 and 30. With one centre or none the
    // street stays whole.
    std::vector<float> cuts{street.begin};
    for (size_t i = 0; i + 1 < street.tileCentres.size(); ++i)
        cuts.push_back((street.tileCentres[i] + street.tileCentres[i + 1]) / 2);
    cuts.push_back(street.end);

    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float from = cuts[i], to = cuts[i + 1];
        const auto at = [&](float along, float toRight) { return street.Point(along, toRight); };
        // Picked once per stretch, outside the drawing callbacks, so the near and far versions
        // share a shade and don't jump when they swap.
        const Color road = Lerp(look.road, look.roadWorn, rng.Range(0.0f, kMostWear));
        const Vec2 middle = street.Point((from + to) / 2);
        surfaces.Draw(middle, Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
            float left = -kerb;
            for (const auto& [right, track] : Bands(street.profile)) {
                UseSurface(builder, track ? road.Scaled(kTrackShade) : road, RoadLayer::Carriageway);
                FlatQuad(builder, at(from, left), at(from, right), at(to, right), at(to, left), 0);
                left = right;
            }
        });
        // One quad stands in for the bands, which number nine on a street with one lane each way.
        // It covers the same area at the same height.
        surfaces.Draw(middle, Chunks::Detail::FarOnly, [&](MeshBuilder& builder) {
            UseSurface(builder, road, RoadLayer::Carriageway);
            FlatQuad(builder, at(from, -kerb), at(from, kerb), at(to, kerb), at(to, -kerb), 0);
        });
        surfaces.Draw(middle, Chunks::Detail::Everywhere, [&](MeshBuilder& builder) {
            for (const float side : {-1.0f, 1.0f}) {
                // The right kerb (side 1) faces left and the left kerb (side -1) faces right.
                const Vec2 towardsRoad = RightOf(street.direction) * -side;
                UseSurface(builder, look.kerb.Scaled(kKerbFaceShade), RoadLayer::Kerb);
                Riser(builder, at(from, side * kerb), at(to, side * kerb), 0, kKerbHeightMetres, towardsRoad);
                UseSurface(builder, look.kerb, RoadLayer::Kerb);
                FlatQuad(builder, at(from, side * kerb), at(from, side * stone), at(to, side * stone),
                         at(to, side * kerb), kKerbHeightMetres);
                UseSurface(builder, look.paving2, RoadLayer::Paving);
                FlatQuad(builder, at(from, side * stone), at(from, side * back), at(to, side * back),
                         at(to, side * stone), kKerbHeightMetres);
            }
        });
    }
}

// Uses the unworn road colour and no random numbers, so junctions don't affect the shades of
// streets.
void BuildJunction(const Junction& junction, const StreetLook& look, Chunks& surfaces) {
    surfaces.Draw(junction.position, Chunks::Detail::Everywhere, [&](MeshBuilder& builder) {
        UseSurface(builder, look.road, RoadLayer::Carriageway);
        const Polygon outline = junction.Outline();
        // The fan needs an outline whose every edge can be seen from the junction's position. The
        // remainder joins the last point back to the first.
        for (size_t i = 0; i < outline.size(); ++i)
            FlatTriangle(builder, junction.position, outline[i], outline[(i + 1) % outline.size()], 0);

        for (const JunctionCorner& corner : junction.corners) {
            // The inner edge of the kerb stone, one point for each kerb point, moved 0.3 m towards
            // its partner on the building line. The two lines therefore need matching points, and
            // partners must not coincide.
            std::vector<Vec2> stone;
            for (size_t i = 0; i < corner.kerb.size(); ++i)
                stone.push_back(corner.kerb[i] +
                                Normalized(corner.buildingLine[i] - corner.kerb[i]) * kKerbStoneMetres);
            UseSurface(builder, look.kerb.Scaled(kKerbFaceShade), RoadLayer::Kerb);
            // The kerb is an open line, so its points give one face fewer than their number. The
            // vector from stone to kerb points out to the road.
            for (size_t i = 0; i + 1 < corner.kerb.size(); ++i)
                Riser(builder, corner.kerb[i], corner.kerb[i + 1], 0, kKerbHeightMetres, corner.kerb[i] - stone[i]);
            UseSurface(builder, look.kerb, RoadLayer::Kerb);
            FlatStrip(builder, corner.kerb, stone, kKerbHeightMetres);
            UseSurface(builder, look.paving2, RoadLayer::Paving);
            FlatStrip(builder, stone, corner.buildingLine, kKerbHeightMetres);
        }
    });
}

} // namespace

void BuildRoadSurfaces(const CityPlan& plan, const StreetLook& look, Chunks& surfaces) {
    Rng rng(plan.seed);
    for (const Street& street : plan.streets)
        BuildStreet(plan, street, look, rng, surfaces);
    for (const Junction& junction : plan.junctions)
        BuildJunction(junction, look, surfaces);
}

} // namespace fc::content::streets
