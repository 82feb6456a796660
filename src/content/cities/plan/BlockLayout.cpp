/*
 * Finds the areas between the streets by walking from corner to corner, with the area on the left,
 * until the walk closes. A walk with a negative area has gone round the outside of the city and
 * yields the rim and the boundary; any other becomes a block with a centre, a label and a place
 * beside its streets. Streets and junctions have to be in the plan beforehand, with corner i of a
 * junction on the left of its arm i.
 */
#include "content/cities/plan/BlockLayout.h"

#include "content/cities/plan/CitySketch.h"
#include "engine/render/mesh/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace fc::content::plan {
namespace {

constexpr float kBeachWidthMetres = 70.0f;
constexpr int kCentreSamples = 16;
/// Pieces of the rim shorter than this are jogs at junctions, which carry on whatever lay before them.
constexpr float kRimJogMetres = 30.0f;

/// A junction and one of its corners.
using CornerId = std::pair<int, int>;

/// The corner that comes next when walking round a block with the block on the left.
CornerId NextCorner(const CityPlan& plan, CornerId corner) {
    // The corner shares its index with the arm it is on the left of, and the walk leaves along
    // that arm.
    const int streetIndex = plan.junctions[corner.first].arms[corner.second].street;
    const Street& street = plan.streets[streetIndex];
    const int junction = street.from == corner.first ? street.to : street.from;
    const std::vector<JunctionArm>& arms = plan.junctions[junction].arms;
    const auto arrival = std::ranges::find(arms, streetIndex, &JunctionArm::street) - arms.begin();
    // The arm of arrival looks back at the walker, so the block is on its right, at the corner
    // before it. Arriving by arm 0 of four gives corner 3; adding the size keeps the sum from
    // going negative.
    return {junction, static_cast<int>((arrival + std::ssize(arms) - 1) % std::ssize(arms))};
}

Block Enclose(const CityPlan& plan, const std::vector<CornerId>& corners) {
    Block block;
    for (const auto& [junction, index] : corners) {
        const JunctionCorner& corner = plan.junctions[junction].corners[index];
        // A corner's points run from its own arm to the next one, but the walk comes in by the
        // next arm and leaves by the corner's own, so they are added backwards.
        block.kerb.insert(block.kerb.end(), corner.kerb.rbegin(), corner.kerb.rend());
        block.buildingLine.insert(block.buildingLine.end(), corner.buildingLine.rbegin(), corner.buildingLine.rend());
    }
    block.kerb = Simplified(block.kerb);
    block.buildingLine = Simplified(block.buildingLine);
    return block;
}

void FindCentre(Block& block) {
    Vec2 low = block.buildingLine.front(), high = low;
    for (const Vec2& point : block.buildingLine) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Among equally roomy points, as along the middle of an oblong, the one nearest the middle wins.
    constexpr float kPullToMiddle = 0.02f;
    // Lower than the score of any point inside, which loses only a fiftieth of its distance from
    // the middle.
    float bestScore = -Distance(low, high);
    // Starting at 1 leaves out the edges of the box, so there are 15 by 15 samples.
    for (int row = 1; row < kCentreSamples; ++row) {
        for (int column = 1; column < kCentreSamples; ++column) {
            const Vec2 point = low + (high - low) * Vec2(column, row) / static_cast<float>(kCentreSamples);
            const float radius = DistanceToOutline(block.buildingLine, point);
            // Two points with 30 m of room, one in the middle and one 50 m away from it, score 30
            // and 29.
            const float score = radius - Distance(point, (low + high) / 2.0f) * kPullToMiddle;
            // The box round a bent block also holds points outside it, so a winner must be inside
            // as well. If no sample is, the centre and radius keep their defaults.
            if (score > bestScore && Contains(block.buildingLine, point)) {
                bestScore = score;
                block.centre = point;
                block.clearRadius = radius;
            }
        }
    }
}

void ApplyLabel(const CitySketch& sketch, Block& block) {
    // The first label inside the kerb counts. Without one the block keeps its default use and
    // landmark.
    const auto label = std::ranges::find_if(
        sketch.labels, [&](const CitySketch::Label& candidate) { return Contains(block.kerb, candidate.position); });
    if (label == sketch.labels.end())
        return;
    block.use = label->use;
    block.landmark = label->landmark;
}

LandUse RimUse(const CitySketch& sketch, Vec2 outwards) {
    // A yaw of -90 gives -1, which the added 4 turns into index 3.
    const auto quarterTurns = static_cast<int>(std::lround(YawOf(outwards) / 90));
    return sketch.rim[(quarterTurns + 4) % 4];
}

// The outline has to run with the city on its left, so that the right of each piece points
// outwards.
void LayOutRim(const CitySketch& sketch, const Polygon& outline, CityPlan& plan) {
    for (size_t i = 0; i < outline.size(); ++i) {
        RimSegment segment{.from = outline[i], .to = outline[(i + 1) % outline.size()]};
        // The first piece has nothing to carry on, so it goes by its direction even when it is
        // short.
        const bool isJog = !plan.rim.empty() && Distance(segment.from, segment.to) < kRimJogMetres;
        segment.use = isJog ? plan.rim.back().use : RimUse(sketch, RightOf(segment.to - segment.from));
        segment.reach = segment.use == LandUse::Beach ? kBeachWidthMetres : 0;
        plan.rim.push_back(segment);
    }

    const auto outwards = [](const RimSegment& segment) { return RightOf(Normalized(segment.to - segment.from)); };
    // Needs all the segments, because the first corner also depends on the last one.
    for (size_t i = 0; i < plan.rim.size(); ++i) {
        const RimSegment& before = plan.rim[(i + plan.rim.size() - 1) % plan.rim.size()];
        const RimSegment& after = plan.rim[i];
        if (before.reach == after.reach) {
            // One point on the bisector, `reach` away from the corner, or the corner itself when
            // the reach is 0.
            plan.boundary.push_back(after.from + Normalized(outwards(before) + outwards(after)) * after.reach);
        } else {
            // Where a beach meets another use the boundary steps between a point 70 m out and the
            // corner itself.
            plan.boundary.push_back(after.from + outwards(before) * before.reach);
            plan.boundary.push_back(after.from + outwards(after) * after.reach);
        }
    }
    plan.boundary = Simplified(plan.boundary);
}

void AddBlock(const CitySketch& sketch, Block block, const std::vector<CornerId>& corners, CityPlan& plan) {
    FindCentre(block);
    ApplyLabel(sketch, block);
    for (const auto& [junction, index] : corners) {
        // The arm runs with its street at the `from` end and against it at the other, where the
        // arm's left is the street's right. The block's index is the count before it is added.
        Street& street = plan.streets[plan.junctions[junction].arms[index].street];
        (street.from == junction ? street.leftBlock : street.rightBlock) = static_cast<int>(plan.blocks.size());
    }
    plan.blocks.push_back(std::move(block));
}

} // namespace

void LayOutBlocks(const CitySketch& sketch, CityPlan& plan) {
    std::set<CornerId> walked;
    for (int junction = 0; junction < std::ssize(plan.junctions); ++junction) {
        for (int index = 0; index < std::ssize(plan.junctions[junction].corners); ++index) {
            std::vector<CornerId> corners;
            // The insertion fails once the walk is back at its first corner, or at once if an
            // earlier walk took it.
            for (CornerId corner{junction, index}; walked.insert(corner).second; corner = NextCorner(plan, corner))
                corners.push_back(corner);
            if (corners.empty())
                continue;

            Block block = Enclose(plan, corners);
            // Four junctions in a square with two arms each have eight corners: four go round the
            // block, and four round the outside with the city on the right. The outer line is
            // reversed to suit LayOutRim.
            const bool isOutskirts = SignedArea(block.kerb) < 0;
            if (isOutskirts)
                LayOutRim(sketch, Polygon(block.buildingLine.rbegin(), block.buildingLine.rend()), plan);
            else
                AddBlock(sketch, std::move(block), corners, plan);
        }
    }
}

} // namespace fc::content::plan
