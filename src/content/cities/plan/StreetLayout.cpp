/*
 * Turns a sketch's points and links into the plan's junctions and streets. Links that run straight
 * on are joined and the points nudged, on copies, so that lengths suit whole tiles. Each street
 * then adds an arm to the junction at either end. Shaping the junctions gives the arms their
 * mouths, the mouths give each street its begin and end, and only then can tile centres be placed
 * clear of them.
 */
#include "content/cities/plan/StreetLayout.h"

#include "content/cities/plan/CitySketch.h"
#include "content/cities/plan/JunctionShape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace fc::content::plan {
namespace {

// Traffic appears three tiles from the player, out of sight beyond 114 m, and is removed beyond 150 m.
constexpr float kShortestTileMetres = 38.6f;
// Two steps cover 77.2 to 98.8 m, three 115.8 to 148.2 m and four 154.4 to 197.6 m. From there on
// the ranges overlap, so only shorter streets need stretching or shrinking.
constexpr float kLongestTileMetres = 49.4f;
constexpr float kUsualTileMetres = 42.0f;
// Two steps leave one tile centre between the junctions, so no street goes without a tile of its
// own.
constexpr int kFewestSteps = 2;
constexpr int kFittingPasses = 200;

constexpr float kStraightOnDegrees = 2.5f;
constexpr float kClientToMouthMetres = 7.0f;
constexpr float kPlainShoulderMetres = 0.8f;

/// By StreetClass.
constexpr StreetProfile kProfiles[] = {
    {.lanesEachWay = 1, .laneWidth = 3.4f, .medianWidth = 0.0f, .shoulderWidth = 1.3f},
    {.lanesEachWay = 1, .laneWidth = 4.0f, .medianWidth = 0.0f, .shoulderWidth = 1.6f},
    {.lanesEachWay = 2, .laneWidth = 3.7f, .medianWidth = 0.0f, .shoulderWidth = 1.6f},
    {.lanesEachWay = 3, .laneWidth = 3.7f, .medianWidth = 3.0f, .shoulderWidth = 1.6f},
};

using Link = CitySketch::Link;

/// Joins two links wherever a street merely passes through a point of the drawing.
void JoinStraightLinks(const std::vector<Vec2>& points, std::vector<Link>& links) {
    // Link indices are gathered afresh for each point, since a join erases one. A point that loses
    // its links stays in the list but becomes no junction, as junctions are made from links.
    for (int point = 0; point < std::ssize(points); ++point) {
        std::vector<int> meeting;
        for (int link = 0; link < std::ssize(links); ++link) {
            if (links[link].from == point || links[link].to == point)
                meeting.push_back(link);
        }
        if (meeting.size() != 2 || links[meeting[0]].streetClass != links[meeting[1]].streetClass)
            continue;
        const auto farEnd = [&](int link) { return links[link].from == point ? links[link].to : links[link].from; };
        const int before = farEnd(meeting[0]), after = farEnd(meeting[1]);
        if (std::abs(TurnDegrees(points[point] - points[before], points[after] - points[point])) > kStraightOnDegrees)
            continue;
        // The joined link runs from before to after, whichever way the two were drawn: 1 to 0 and
        // 1 to 2 become 0 to 2.
        links[meeting[0]].from = before;
        links[meeting[0]].to = after;
        links.erase(links.begin() + meeting[1]);
    }
}

/// The nearest length that is `steps` tiles long.
float FittedLength(float length, int steps) {
    const auto count = static_cast<float>(steps);
    return std::clamp(length, count * kShortestTileMetres, count * kLongestTileMetres);
}

/// How many tile-to-tile steps lead from one end of a street to the other.
int StepsAlong(float length) {
    const int usual = std::max(kFewestSteps, static_cast<int>(std::lround(length / kUsualTileMetres)));
    const auto misfit = [&](int steps) { return std::abs(FittedLength(length, steps) - length); };
    // At 106 m rounding gives three steps, which need 9.8 m more, while two need 7.2 m less, so
    // two win. A count above the usual one would never fit better.
    return usual > kFewestSteps && misfit(usual - 1) < misfit(usual) ? usual - 1 : usual;
}

/// Nudges junctions until every street divides into whole tiles.
void FitStreetsToTiles(std::vector<Vec2>& points, const std::vector<Link>& links) {
    for (int pass = 0; pass < kFittingPasses; ++pass) {
        for (const Link& link : links) {
            const Vec2 span = points[link.to] - points[link.from];
            const float length = Length(span);
            // Each end takes half the change: 100 m shrinks to 98.8 m by moving both ends 0.6 m
            // inward. That also shifts the other streets at those points, hence the many passes.
            // The ends must lie apart, since the length divides.
            const Vec2 growth = span * (FittedLength(length, StepsAlong(length)) / length - 1);
            points[link.from] -= growth / 2.0f;
            points[link.to] += growth / 2.0f;
        }
    }
}

void AddStreet(CityPlan& plan, int from, int to, StreetClass streetClass) {
    Street street;
    street.from = from;
    street.to = to;
    street.streetClass = streetClass;
    street.profile = kProfiles[static_cast<int>(streetClass)];
    // Has to come before the half width is taken, which both arms carry to their junctions.
    if (!plan.bicycleLanes)
        street.profile.shoulderWidth = kPlainShoulderMetres;
    street.origin = plan.junctions[from].position;
    street.length = Distance(street.origin, plan.junctions[to].position);
    street.direction = (plan.junctions[to].position - street.origin) / street.length;

    const int index = static_cast<int>(plan.streets.size());
    const float halfWidth = street.profile.HalfWidth();
    plan.junctions[from].arms.push_back({.street = index, .direction = street.direction, .halfWidth = halfWidth});
    // Both arms point away from their own junction, so this one is reversed.
    plan.junctions[to].arms.push_back({.street = index, .direction = -street.direction, .halfWidth = halfWidth});
    plan.streets.push_back(street);
}

/// Only a meeting of three quiet streets does without signals.
bool NeedsSignals(const CityPlan& plan, const Junction& junction) {
    const auto isBusy = [&](const JunctionArm& arm) { return plan.streets[arm.street].profile.lanesEachWay > 1; };
    return junction.arms.size() > 3 || (junction.arms.size() == 3 && std::ranges::any_of(junction.arms, isBusy));
}

void PlaceTileCentres(Street& street) {
    const int steps = StepsAlong(street.length);
    for (int step = 1; step < steps; ++step) {
        // Spacing is even between the junctions' centres, then held 7 m inside the mouths: 120 m
        // gives 40 and 80, but a begin at 35 moves the first to 42. On a street too short for both
        // clearances, the one at the end wins.
        const float even = street.length * static_cast<float>(step) / static_cast<float>(steps);
        street.tileCentres.push_back(
            std::min(std::max(even, street.begin + kClientToMouthMetres), street.end - kClientToMouthMetres));
    }
}

} // namespace

void LayOutStreets(const CitySketch& sketch, CityPlan& plan) {
    std::vector<Vec2> points = sketch.points;
    std::vector<Link> links = sketch.links;
    JoinStraightLinks(points, links);
    FitStreetsToTiles(points, links);

    std::map<int, int> junctionOfPoint;
    const auto junctionAt = [&](int point) {
        const auto [entry, isNew] = junctionOfPoint.emplace(point, static_cast<int>(plan.junctions.size()));
        if (isNew)
            plan.junctions.emplace_back().position = points[point];
        return entry->second;
    };
    for (const Link& link : links) {
        const int from = junctionAt(link.from);
        AddStreet(plan, from, junctionAt(link.to), link.streetClass);
    }

    for (int index = 0; index < std::ssize(plan.junctions); ++index) {
        Junction& junction = plan.junctions[index];
        ShapeJunction(junction, plan.pavementWidth);
        junction.signalled = NeedsSignals(plan, junction);
        for (const JunctionArm& arm : junction.arms) {
            Street& street = plan.streets[arm.street];
            // A mouth is measured from the junction's centre, so at the far end it comes off the
            // length: mouths of 12 m on a street of 120 m give 12 and 108.
            if (street.from == index)
                street.begin = arm.mouth;
            else
                street.end = street.length - arm.mouth;
        }
    }
    std::ranges::for_each(plan.streets, PlaceTileCentres);
}

} // namespace fc::content::plan
