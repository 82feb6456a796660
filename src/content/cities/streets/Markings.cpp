/*
 * Paints the lines, hatching, bicycle lanes and ironwork of the streets, and the zebras and stop
 * lines of signalled junctions. Every street and junction is painted into a part of its own, so
 * the work can run on several threads without a shared target. The parts are then absorbed one
 * after another into the surfaces that are built. Things that overlap are kept apart by small
 * differences in height, and small details go only into the near copy of a cell.
 */
#include "content/cities/streets/Markings.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/Chunks.h"
#include "content/cities/streets/StreetLook.h"
#include "content/cities/streets/Surfaces.h"
#include "engine/core/Parallel.h"

namespace fc::content::streets {
namespace {

/// Paint lies this far above the road, which keeps it in front at every distance that it is drawn.
constexpr float kPaintHeightMetres = 0.015f;
constexpr float kLineMetres = 0.14f;
// Clear road between the two lines: their centres lie 0.14 m either side of the middle, so each
// covers 0.07 to 0.21 m.
constexpr float kDoubleLineGapMetres = 0.14f;
constexpr float kDashMetres = 3.0f;
constexpr float kDashPeriodMetres = 9.0f;
constexpr float kStopLineMetres = 0.45f;
// Half the period, so stripes and gaps are equally wide.
constexpr float kZebraStripeMetres = 0.55f;
constexpr float kZebraPeriodMetres = 1.1f;
/// Lines stop short of a crossing and of a junction's mouth.
constexpr float kLineClearanceMetres = 1.0f;
/// The bicycle symbols' spacing along a lane.
constexpr float kCycleMarkPeriodMetres = 36.0f;
constexpr float kMedianHatchPeriodMetres = 8.0f;
/// Drains by the kerb and manholes in the lanes, dark iron set into the road.
constexpr float kDrainPeriodMetres = 28.0f;
constexpr float kManholePeriodMetres = 47.0f;
constexpr Color kIron = Color::Hex(0x2C2D30);

/// Paint is cut into pieces no longer than this, each drawn with the tile that it lies on.
constexpr float kPieceMetres = 12.0f;

/// One stretch of paint, cut into pieces.
void Run(Chunks& surfaces, Vec2 from, Vec2 to, float width, bool dashed, Color color) {
    const float length = Distance(from, to);
    // A run of 30 m makes three pieces of 10 m rather than two of 12 and a short one. A run
    // without length still makes one piece, and the zero direction below avoids dividing by
    // nothing.
    const int pieces = std::max(1, CeilToInt(length / kPieceMetres));
    const float step = length / static_cast<float>(pieces);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{};
    for (int i = 0; i < pieces; ++i) {
        // Dashes are placed from the start of the run, so they keep in step across the cuts.
        const float start = step * static_cast<float>(i), end = start + step;
        surfaces.Draw(from + along * ((start + end) / 2), Chunks::Detail::Everywhere, [&](MeshBuilder& builder) {
            UseSurface(builder, color, RoadLayer::Paint);
            if (!dashed) {
                PaintLine(builder, from + along * start, from + along * end, width, kPaintHeightMetres);
                return;
            }
            // A dash belongs to the piece in which it starts, so none is drawn twice. In a run of
            // 30 m the piece from 10 to 20 draws the dash at 18, which runs on to 21, and the next
            // piece begins with the one at 27. Only the end of the whole run cuts a dash short.
            for (float dash = std::ceil(start / kDashPeriodMetres) * kDashPeriodMetres; dash < end;
                 dash += kDashPeriodMetres)
                PaintLine(builder, from + along * dash, from + along * std::min(dash + kDashMetres, length), width,
                          kPaintHeightMetres);
        });
    }
}

/// A bicycle seen from above, a metre and a half long, pointing along `heading`.
void CycleSymbol(MeshBuilder& builder, Vec2 centre, Vec2 heading) {
    // The wheels are six-sided rings with their centres 1.1 m apart and a radius of 0.32 m, so the
    // symbol reaches 0.87 m before and behind its centre.
    const Vec2 side = RightOf(heading);
    const auto ring = [&](Vec2 at) {
        constexpr int kSides = 6;
        constexpr float kRadius = 0.32f, kWidth = 0.07f;
        for (int i = 0; i < kSides; ++i) {
            const float a0 = kTwoPi * static_cast<float>(i) / kSides, a1 = kTwoPi * static_cast<float>(i + 1) / kSides;
            const Vec2 d0 = heading * std::cos(a0) + side * std::sin(a0),
                       d1 = heading * std::cos(a1) + side * std::sin(a1);
            FlatQuad(builder, at + d0 * (kRadius - kWidth), at + d0 * kRadius, at + d1 * kRadius,
                     at + d1 * (kRadius - kWidth), kPaintHeightMetres);
        }
    };
    ring(centre + heading * 0.55f);
    ring(centre - heading * 0.55f);
    PaintLine(builder, centre - heading * 0.55f, centre + heading * 0.3f, 0.08f, kPaintHeightMetres);
    PaintLine(builder, centre + heading * 0.3f, centre + heading * 0.55f + side * 0.05f, 0.08f, kPaintHeightMetres);
}

// Takes the same trimmed stretch as the lines, so no iron lies in a crossing. From 10 to 80 the
// drains come at 14, 42 and 70 on both sides, and the manholes at 21 and 68. Alleys have drains
// but no manholes.
void Ironwork(const Street& street, Chunks& surfaces, float first, float last) {
    const StreetProfile& profile = street.profile;
    for (const float side : {-1.0f, 1.0f}) {
        for (float along = first + 4; along < last - 2; along += kDrainPeriodMetres) {
            surfaces.Draw(street.Point(along), Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
                UseSurface(builder, kIron, RoadLayer::Kerb);
                const float kerb = side * (profile.HalfWidth() - 0.25f);
                // At half the paint's height, 7.5 mm, so that paint crossing the iron stays on
                // top.
                PaintLine(builder, street.Point(along, kerb), street.Point(along + 0.9f, kerb), 0.4f,
                          kPaintHeightMetres * 0.5f);
            });
        }
    }
    if (street.streetClass == StreetClass::Alley)
        return;
    for (float along = first + 11; along < last - 4; along += kManholePeriodMetres) {
        surfaces.Draw(street.Point(along), Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
            UseSurface(builder, kIron, RoadLayer::Kerb);
            const Vec2 centre = street.Point(along, profile.LaneOffset(0));
            builder.Disc(FromPlan(centre, kPaintHeightMetres * 0.5f), kUp, 0.35f, 8);
        });
    }
}

void MarkStreet(const CityPlan& plan, const Street& street, const StreetLook& look, Chunks& surfaces) {
    const StreetProfile& profile = street.profile;
    const bool signalledFrom = plan.junctions[street.from].signalled;
    const bool signalledTo = plan.junctions[street.to].signalled;
    // At a signalled end the lines also leave room for the stop line that MarkApproach paints,
    // then a metre more. Without signals, a begin at 12 gives 13.
    const float first =
        street.begin + (signalledFrom ? kStopLineSetbackMetres + kStopLineMetres : 0) + kLineClearanceMetres;
    const float last = street.end - (signalledTo ? kStopLineSetbackMetres + kStopLineMetres : 0) - kLineClearanceMetres;
    const auto line = [&](float toRight, float width, bool dashed, Color color, float begin, float end) {
        // On a short street the two clearances can meet or cross, and then nothing is painted.
        if (end <= begin)
            return;
        Run(surfaces, street.Point(begin, toRight), street.Point(end, toRight), width, dashed, color);
    };

    if (street.streetClass != StreetClass::Alley) {
        // A median gets a solid line along each edge, whatever the city's look; only without one
        // does the look choose between a dashed line and a double one.
        if (profile.medianWidth > 0) {
            for (const float side : {-1.0f, 1.0f})
                line(side * profile.medianWidth / 2, kLineMetres, false, look.centreLine, first, last);
        } else if (look.dashedCentre) {
            line(0, kLineMetres, true, look.centreLine, first, last);
        } else {
            for (const float side : {-1.0f, 1.0f})
                line(side * (kDoubleLineGapMetres + kLineMetres) / 2, kLineMetres, false, look.centreLine, first, last);
        }
        for (int lane = 1; lane < profile.lanesEachWay; ++lane) {
            // Counted inward from the edge line: with a half width of 9.0 m, a shoulder of 1.6 m
            // and lanes of 3.7 m, the edge is at 7.4 and the divider at 3.7. With one lane each
            // way the loop does not run.
            const float offset =
                profile.HalfWidth() - profile.shoulderWidth - static_cast<float>(lane) * profile.laneWidth;
            for (const float side : {-1.0f, 1.0f})
                line(side * offset, kLineMetres, true, look.paint, first, last);
        }
        const float edge = profile.HalfWidth() - profile.shoulderWidth;
        for (const float side : {-1.0f, 1.0f})
            line(side * edge, kLineMetres, false, look.paint, first, last);
    }

    if (profile.medianWidth > 0) {
        // Diagonal hatching keeps the median clear.
        for (float along = first + 2; along + 2 < last; along += kMedianHatchPeriodMetres) {
            surfaces.Draw(street.Point(along), Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
                UseSurface(builder, look.centreLine, RoadLayer::Paint);
                // Stripes end 0.2 m inside the median's edges. For a 3 m median, half is 1.3, and
                // using it both along and across sets them at 45 degrees.
                const float half = profile.medianWidth / 2 - 0.2f;
                PaintLine(builder, street.Point(along - half, -half), street.Point(along + half, half), 0.22f,
                          kPaintHeightMetres);
            });
        }
    }

    Ironwork(street, surfaces, first, last);

    if (plan.bicycleLanes && street.streetClass != StreetClass::Alley) {
        // The colour starts at the outer side of the edge line: with that line centred at 7.4 m,
        // the lane runs from 7.47 to the kerb at 9.0.
        const float outer = profile.HalfWidth(), inner = outer - profile.shoulderWidth + kLineMetres / 2;
        for (const float side : {-1.0f, 1.0f}) {
            // The lane's colour, with a symbol now and then pointing the way of the traffic beside it.
            for (float along = first; along < last; along += kPieceMetres) {
                const float end = std::min(along + kPieceMetres, last);
                surfaces.Draw(street.Point((along + end) / 2), Chunks::Detail::Everywhere, [&](MeshBuilder& builder) {
                    UseSurface(builder, look.cycleLane, RoadLayer::Paint);
                    // Lower than the paint, at 9 mm against 15, so the symbols show on top of the
                    // colour.
                    FlatQuad(builder, street.Point(along, side * inner), street.Point(along, side * outer),
                             street.Point(end, side * outer), street.Point(end, side * inner),
                             kPaintHeightMetres * 0.6f);
                });
            }
            // Traffic keeps to the right: on the right side it goes along the street's direction,
            // on the left against it.
            const Vec2 heading = street.direction * side;
            for (float along = first + 6; along < last - 6; along += kCycleMarkPeriodMetres) {
                const Vec2 at = street.Point(along, side * profile.ShoulderOffset());
                surfaces.Draw(at, Chunks::Detail::NearOnly, [&](MeshBuilder& builder) {
                    UseSurface(builder, look.paint, RoadLayer::Paint);
                    CycleSymbol(builder, at, heading);
                });
            }
        }
    }
}

/// The zebra across the mouth of an arm and the stop line across its arriving half.
void MarkApproach(const CityPlan& plan, const Junction& junction, const JunctionArm& arm, const StreetLook& look,
                  Chunks& surfaces) {
    const StreetProfile& profile = plan.streets[arm.street].profile;
    surfaces.Draw(junction.Point(arm, arm.mouth), Chunks::Detail::Everywhere, [&](MeshBuilder& builder) {
        UseSurface(builder, look.paint, RoadLayer::Paint);
        // Stripe centres stay below this reach, so even the last stripe ends at least 0.125 m
        // inside the road's edge. A half width of 5 m gives nine stripes, from -4.325 to 4.475.
        const float reach = arm.halfWidth - 0.4f;
        for (float across = -reach + kZebraStripeMetres / 2; across < reach; across += kZebraPeriodMetres)
            PaintLine(builder, junction.Point(arm, arm.mouth + 0.3f, across),
                      junction.Point(arm, arm.mouth + kCrossingWidthMetres - 0.3f, across), kZebraStripeMetres,
                      kPaintHeightMetres);
        // The middle of the line, so its near side lies exactly at the setback.
        const float stopLine = arm.mouth + kStopLineSetbackMetres + kStopLineMetres / 2;
        // The arm points away from the junction and arriving traffic drives against it, so its
        // half is the negative side. The line stops at the median, or at the middle where there is
        // none.
        PaintLine(builder, junction.Point(arm, stopLine, -arm.halfWidth + 0.2f),
                  junction.Point(arm, stopLine, -profile.medianWidth / 2), kStopLineMetres, kPaintHeightMetres);
    });
}

} // namespace

std::vector<Chunks> PaintMarkings(const CityPlan& plan, const StreetLook& look) {
    const int streets = static_cast<int>(plan.streets.size());
    std::vector<Chunks> parts(plan.streets.size() + plan.junctions.size());
    // Streets come first, then junctions: with five streets, index 7 is junction 2. The plan is
    // only read, and each index writes to its own part. A junction without signals leaves its part
    // empty.
    ParallelFor(static_cast<int>(parts.size()), [&](int index) {
        Chunks& part = parts[index];
        if (index < streets) {
            MarkStreet(plan, plan.streets[index], look, part);
        } else if (const Junction& junction = plan.junctions[index - streets]; junction.signalled) {
            for (const JunctionArm& arm : junction.arms)
                MarkApproach(plan, junction, arm, look, part);
        }
        part.Close();
    });
    return parts;
}

void AddMarkings(std::vector<Chunks> parts, Chunks& surfaces) {
    // Absorbed in index order, so the result does not depend on which thread finished first.
    for (Chunks& part : parts)
        surfaces.Absorb(std::move(part));
}

} // namespace fc::content::streets
