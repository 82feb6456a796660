/*
 * Adds stations, street furniture and sounds to a plan whose streets, blocks, junctions and rim
 * are already laid out. PlaceStations collects every site that fits and picks from them greedily.
 * PlaceSpots repeats a fixed pattern along the pavements and then lights dark corners; it leaves
 * out places in front of stations, so it has to run after PlaceStations. PlaceSounds depends on
 * neither. All three append to the plan, and nothing here is random.
 */
#include "content/cities/plan/SiteLayout.h"

#include "content/cities/plan/CityPlan.h"
#include "content/cities/plan/PlanGeometry.h"

#include <algorithm>
#include <cmath>

namespace fc::content::plan {
namespace {

// Half a site is 22 metres, so at least 12 metres of street remain between the forecourt and the
// mouth.
constexpr float kStationToMouthMetres = 34.0f;
/// Stations are drawn towards the middle of the map, or they would all end up on its edge.
constexpr float kStationPullToMiddle = 0.55f;
// Makes another kind seem farther away: 100 metres to it count as 220, so stations of the same
// kind are spread more widely than stations in general.
constexpr float kOtherKindWeight = 2.2f;

constexpr float kSpotInsetMetres = 0.8f;
// The crossing ends 3.5 metres and the signal post stands 5 metres from the mouth, so a spot is at
// least 3 metres past both.
constexpr float kSpotToMouthMetres = 8.0f;
constexpr float kSpotToForecourtMetres = 32.0f;
constexpr float kSpotToWalkersMetres = 4.0f;
constexpr float kCornerLampOnwardsMetres = 6.5f;
/// From a lamp's post to the straight line that walkers take past it.
constexpr float kLampToWalkMetres = 1.0f;
constexpr float kLampToPostMetres = 3.0f;

/// What stands along a pavement, by distance from each tile centre in the direction of traffic.
struct SpotRule {
    SpotKind kind;
    float offsetMetres;
};
// The offset nearest to a tile centre is 8 metres, which leaves the centre itself free for waiting
// clients.
constexpr SpotRule kSpotRules[] = {
    {SpotKind::Tree, -16}, {SpotKind::Lamp, -9}, {SpotKind::Furniture, 8}, {SpotKind::Tree, 13}};

constexpr float kSoundSpacingMetres = 230.0f;
constexpr float kSoundRadiusMetres = 150.0f;

bool IsBuiltUp(LandUse use) {
    return use == LandUse::MidRise || use == LandUse::LowRise || use == LandUse::Suburb;
}

bool FitsItsBlock(const CityPlan& plan, const StationSite& site) {
    constexpr float kMargin = 1.0f;
    const Polygon& land = plan.blocks[site.block].buildingLine;
    // Probes six points: 23 metres to either side and the middle, each 1 and 25 metres inwards.
    // Starting 1 metre in matters because the front lies on the building line, where Contains
    // could answer either way. The middle pair can catch a concave block that cuts in between the
    // corners.
    for (const float along :
         {-StationSite::kWidthMetres / 2 - kMargin, 0.0f, StationSite::kWidthMetres / 2 + kMargin}) {
        for (const float inwards : {kMargin, StationSite::kDepthMetres + kMargin}) {
            if (!Contains(land, site.Point(along, inwards)))
                return false;
        }
    }
    return true;
}

std::vector<StationSite> FindStationSites(const CityPlan& plan) {
    std::vector<StationSite> sites;
    for (int index = 0; index < std::ssize(plan.streets); ++index) {
        const Street& street = plan.streets[index];
        for (int tile = 0; tile < std::ssize(street.tileCentres); ++tile) {
            const float along = street.tileCentres[tile];
            if (street.streetClass == StreetClass::Alley ||
                std::min(along - street.begin, street.end - along) < kStationToMouthMetres)
                continue;
            for (const float side : {1.0f, -1.0f}) {
                // On the left side the heading is reversed, which keeps the site to the right of
                // its heading. The kind stays at its default until PlaceStations sets it.
                const StationSite site{
                    .block = side > 0 ? street.rightBlock : street.leftBlock,
                    .street = index,
                    .tile = tile,
                    .front = street.Point(along, side * (street.profile.HalfWidth() + plan.pavementWidth)),
                    .heading = street.direction * side,
                };
                // The outskirts have block -1, so this test must come before the index is used.
                if (site.block >= 0 && IsBuiltUp(plan.blocks[site.block].use) && FitsItsBlock(plan, site))
                    sites.push_back(site);
            }
        }
    }
    return sites;
}

bool IsInFrontOfStation(const CityPlan& plan, const Spot& spot) {
    // Street and block must both match, so spots across the road or round the corner are kept.
    return std::ranges::any_of(plan.stations, [&](const StationSite& site) {
        return site.street == spot.street && site.block == spot.block &&
               Distance(site.front, spot.position) < kSpotToForecourtMetres;
    });
}

void AddSound(CityPlan& plan, LandUse use, Vec2 position) {
    // The first sound of a use wins and later ones within 230 metres are dropped, so the order of
    // blocks and rim segments decides which remain. Different uses do not displace each other.
    const auto isTooNear = [&](const SoundSpot& other) {
        return other.use == use && Distance(other.position, position) < kSoundSpacingMetres;
    };
    if (std::ranges::none_of(plan.sounds, isTooNear))
        plan.sounds.push_back({use, position, kSoundRadiusMetres});
}

/// The point that share of the way along the line.
Vec2 AlongLine(const std::vector<Vec2>& line, float share) {
    // The line needs at least one point. With pieces of 10 and 30 metres, a share of 0.5 leaves 20
    // metres to go; the first piece takes 10, and the result lies a third of the way along the
    // second.
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += Distance(line[i - 1], line[i]);
    float left = length * share;
    for (size_t i = 1; i < line.size(); ++i) {
        const float step = Distance(line[i - 1], line[i]);
        // Repeated points, common on building lines, give steps of 0 that must not become
        // divisors.
        if (step >= left && step > 0)
            return Lerp(line[i - 1], line[i], left / step);
        left -= step;
    }
    // Reached when all points coincide or when rounding leaves a small remainder.
    return line.back();
}

/// The pavement that no street's tiles reach and that no other corner's lamp lights: round the outside of a bend, and
/// across the head of a T, which the street that ends there looks at.
const JunctionCorner* UnlitCorner(const Junction& junction) {
    // Arms closer to a straight line than this leave no dark corner.
    constexpr float kStraightDot = -0.9f;
    const std::vector<JunctionArm>& arms = junction.arms;
    // Neighbouring arms more than about 154 degrees apart form the bar of a T. Since arms and
    // corners run counter-clockwise, corners[i] is the side that the third arm does not enter.
    if (arms.size() == 3) {
        for (size_t i = 0; i < arms.size(); ++i)
            if (Dot(arms[i].direction, arms[(i + 1) % arms.size()].direction) < kStraightDot &&
                !junction.corners[i].kerb.empty())
                return &junction.corners[i];
        return nullptr;
    }
    // Nearly opposite arms also have to leave here because their sum below would be close to zero
    // and point nowhere useful.
    if (arms.size() != 2 || Dot(arms[0].direction, arms[1].direction) < kStraightDot)
        return nullptr;
    // The arms point into the inside of the bend; the outside's kerb is the one that lies against them.
    const Vec2 inwards = arms[0].direction + arms[1].direction;
    // With arms to the east and north, `inwards` points north-east; the kerb of the outer corner
    // lies south-west and gives the lower value.
    const auto against = [&](const JunctionCorner& corner) {
        return Dot(corner.kerb[corner.kerb.size() / 2] - junction.position, inwards);
    };
    const JunctionCorner* outside = nullptr;
    for (const JunctionCorner& corner : junction.corners)
        if (!corner.kerb.empty() && (!outside || against(corner) < against(*outside)))
            outside = &corner;
    return outside;
}

void PlaceCornerLamps(CityPlan& plan) {
    for (const Junction& junction : plan.junctions) {
        const JunctionCorner* outside = UnlitCorner(junction);
        if (!outside)
            continue;
        // Walkers cross at both ends and go by the middle of the corner, in straight lines.
        const size_t index = outside - junction.corners.data();
        // A corner shares its index with the arm before it. It starts on the left side of that arm
        // and ends on the right side of the next, hence the sides -1 and 1 for the crossings
        // below.
        const JunctionArm &before = junction.arms[index], &after = junction.arms[(index + 1) % junction.arms.size()];
        const auto crossing = [&](const JunctionArm& arm, float side) {
            return junction.Point(arm, arm.mouth + kCrossingWidthMetres / 2,
                                  side * (arm.halfWidth + kWalkLineInsetMetres));
        };
        const std::vector<Vec2>& round = outside->kerb;
        // MakeCorner adds an odd number of kerb points, so this is the exact middle of the curve.
        const size_t apexIndex = round.size() / 2;
        const Vec2 apex = Lerp(round[apexIndex], outside->buildingLine[apexIndex], 0.5f);
        const Vec2 from = crossing(before, -1), to = crossing(after, 1);
        const Vec2 across = outside->buildingLine[apexIndex] - round[apexIndex];
        // Round the outside by the kerb, or by the building line where the walkers' way comes close to the kerb, or
        // where the corner is too short, on along the kerb of either street.
        struct Choice {
            Vec2 edge, along;
            float inset;
        };
        // Points a little inside the kerb's ends; the line from them through the ends gives the
        // direction in which each street's kerb carries on.
        const Vec2 first = AlongLine(round, 0.1f), last = AlongLine(round, 0.9f);
        // In order of preference, as the first clear one is taken. The building line has a
        // negative inset because its lamp stands on the road side of the line.
        const Choice choices[] = {
            {AlongLine(round, 0.25f), AlongLine(round, 0.3f) - AlongLine(round, 0.2f), kSpotInsetMetres},
            {AlongLine(outside->buildingLine, 0.25f),
             AlongLine(outside->buildingLine, 0.3f) - AlongLine(outside->buildingLine, 0.2f), -kSpotInsetMetres},
            {round.front() + Normalized(round.front() - first) * kCornerLampOnwardsMetres, round.front() - first,
             kSpotInsetMetres},
            {round.back() + Normalized(round.back() - last) * kCornerLampOnwardsMetres, round.back() - last,
             kSpotInsetMetres},
        };
        // Away from the road, across the kerb towards the building line.
        const auto outwards = [&](const Choice& choice) {
            const Vec2 out = RightOf(Normalized(choice.along));
            // RightOf may give either side, so the sign is checked against the way from kerb to
            // building line. Where the two coincide, the way out from the junction decides
            // instead.
            return Dot(out, SqrLength(across) > 0 ? across : choice.edge - junction.position) < 0 ? -out : out;
        };
        const auto place = [&](const Choice& choice) { return choice.edge + outwards(choice) * choice.inset; };
        const auto clear = [&](const Choice& choice) {
            // Has to come before place(), which normalises this direction.
            if (SqrLength(choice.along) == 0)
                return false;
            const Vec2 at = place(choice);
            const auto byThePost = [&](const JunctionArm& arm) {
                // The post stands 5 metres up its arm, so on a straight kerb a lamp carried on by
                // 6.5 metres on the same side would be 1.5 metres from it and is refused.
                return junction.signalled && Distance(at, arm.signalPost) < kLampToPostMetres;
            };
            if (std::ranges::any_of(junction.arms, byThePost))
                return false;
            // Keeps away from the three points where walkers turn as well as from the straight
            // ways between them.
            return std::min({Distance(at, apex), Distance(at, from), Distance(at, to)}) >= kSpotToWalkersMetres &&
                   std::min(DistanceToSegment(at, from, apex), DistanceToSegment(at, apex, to)) >= kLampToWalkMetres;
        };
        const Choice* chosen = std::ranges::find_if(choices, clear);
        // A corner without a clear place gets no lamp.
        if (chosen == std::end(choices))
            continue;
        const Vec2 position = place(*chosen);
        const Vec2 out = outwards(*chosen);
        // It hangs on the street whose mouth it stands beside.
        const JunctionArm& arm = *std::ranges::max_element(junction.arms, {}, [&](const JunctionArm& each) {
            return Dot(position - junction.position, each.direction);
        });
        const Street& street = plan.streets[arm.street];
        // The side is judged by the street's own direction, since the arm's may be the opposite
        // one and would swap left and right.
        const int block =
            Dot(apex - junction.position, RightOf(street.direction)) > 0 ? street.rightBlock : street.leftBlock;
        // Within the city the head of a T may be a square's open paving; at its edge it is always a pavement.
        if (junction.arms.size() == 3 && block >= 0)
            continue;
        plan.spots.push_back({
            .kind = SpotKind::Lamp,
            .position = position,
            .facing = -out,
            .street = arm.street,
            .block = block,
        });
    }
}

} // namespace

void PlaceStations(CityPlan& plan, int ofEachKind) {
    std::vector<StationSite> sites = FindStationSites(plan);
    // Each round places one of each kind, so if the sites run out, the numbers of the kinds differ
    // by one at most.
    for (int round = 0; round < ofEachKind; ++round) {
        for (const StationKind kind : {StationKind::Gas, StationKind::Service, StationKind::Wash}) {
            const auto remoteness = [&](const StationSite& site) {
                // The first station sees the same value everywhere, so the pull alone puts it at
                // the site nearest to the middle. Later, a site 200 metres from its own kind, 100
                // from another and 400 from the middle scores min(200, 220) - 220 = -20.
                float nearest = plan.size;
                for (const StationSite& other : plan.stations) {
                    const float weight = other.kind == kind ? 1 : kOtherKindWeight;
                    nearest = std::min(nearest, Distance(site.front, other.front) * weight);
                }
                return nearest - Length(site.front) * kStationPullToMiddle;
            };
            if (sites.empty())
                return;
            // A copy, because the erase below moves or removes the element it came from.
            StationSite chosen = *std::ranges::max_element(sites, {}, remoteness);
            chosen.kind = kind;
            // The size before the push is the index that the new station is about to get.
            plan.blocks[chosen.block].stations.push_back(static_cast<int>(plan.stations.size()));
            plan.stations.push_back(chosen);
            // Dropping the whole block limits it to one station.
            std::erase_if(sites, [&](const StationSite& site) { return site.block == chosen.block; });
        }
    }
}

void PlaceSpots(CityPlan& plan) {
    for (int index = 0; index < std::ssize(plan.streets); ++index) {
        const Street& street = plan.streets[index];
        for (const float side : {1.0f, -1.0f}) {
            for (const float centre : street.tileCentres) {
                for (const SpotRule& rule : kSpotRules) {
                    // Traffic on the left side runs against the street's direction, so the pattern
                    // is mirrored: for a tile at 100 metres the tree at -16 stands at 84 on the
                    // right and at 116 on the left.
                    const float along = centre + rule.offsetMetres * side;
                    const Spot spot{
                        .kind = rule.kind,
                        .position = street.Point(along, side * (street.profile.HalfWidth() + kSpotInsetMetres)),
                        .facing = RightOf(street.direction) * -side,
                        .street = index,
                        .block = side > 0 ? street.rightBlock : street.leftBlock,
                    };
                    if (std::min(along - street.begin, street.end - along) >= kSpotToMouthMetres &&
                        !IsInFrontOfStation(plan, spot))
                        plan.spots.push_back(spot);
                }
            }
        }
    }
    PlaceCornerLamps(plan);
}

void PlaceSounds(CityPlan& plan) {
    for (const Block& block : plan.blocks) {
        if (block.use == LandUse::Downtown || block.use == LandUse::Park || block.use == LandUse::Plaza)
            AddSound(plan, block.use, block.centre);
    }
    for (const RimSegment& segment : plan.rim) {
        // A beach segment offers one point, its start moved out by the width of the sand, so the
        // surf sounds from the far edge of the beach.
        if (segment.use == LandUse::Beach)
            AddSound(plan, segment.use, segment.from + RightOf(Normalized(segment.to - segment.from)) * segment.reach);
    }
}

} // namespace fc::content::plan
