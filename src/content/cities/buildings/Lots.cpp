#include "content/cities/buildings/Lots.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace fc::content::buildings {
namespace {

/// Lots are moved along a side in steps of this while they do not fit.
constexpr float kFitStepMetres = 0.5f;
/// Overlaps thinner than this are the shared walls of neighbours.
constexpr float kSliverMetres = 0.05f;
/// A lot's shape is tested this far inside its edges.
constexpr float kTestInsetMetres = 0.05f;
/// Inner lots are kept this far from those on the street, for light and for the yards between them.
constexpr float kYardMetres = 3.0f;

Polygon AsPolygon(const Lot& lot) {
    return {lot.corners.begin(), lot.corners.end()};
}

/// The range of the outline along an axis.
std::pair<float, float> Extent(const Polygon& outline, Vec2 axis) {
    float low = Dot(outline.front(), axis), high = low;
    for (const Vec2& point : outline) {
        low = std::min(low, Dot(point, axis));
        high = std::max(high, Dot(point, axis));
    }
    return {low, high};
}

bool SeparatedAlongEdges(const Polygon& a, const Polygon& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 axis = RightOf(Normalized(a[(i + 1) % a.size()] - a[i]));
        const auto [lowA, highA] = Extent(a, axis);
        const auto [lowB, highB] = Extent(b, axis);
        if (highA - kSliverMetres <= lowB || highB - kSliverMetres <= lowA)
            return true;
    }
    return false;
}

Polygon Inset(const Polygon& outline, float metres) {
    Vec2 centre{0};
    for (const Vec2& point : outline)
        centre += point / static_cast<float>(outline.size());
    Polygon inset;
    for (const Vec2& point : outline)
        inset.push_back(point + Normalized(centre - point) * metres);
    return inset;
}

bool Inside(const Polygon& land, const Polygon& outline) {
    const Polygon test = Inset(outline, kTestInsetMetres);
    for (size_t i = 0; i < test.size(); ++i) {
        const Vec2 a = test[i], b = test[(i + 1) % test.size()];
        if (!Contains(land, a) || !Contains(land, (a + b) / 2.0f))
            return false;
    }
    // A concave building line may still poke in between the corners.
    return std::ranges::none_of(land, [&](Vec2 point) { return Contains(test, point); });
}

class Packer {
public:
    Packer(const Block& block, const std::vector<Polygon>& keepClear) : land(block.buildingLine), clear(keepClear) {}

    bool Fits(const Polygon& outline, float margin = 0) const {
        if (!Inside(land, outline))
            return false;
        const Polygon grown = margin > 0 ? Inset(outline, -margin) : outline;
        const auto hits = [&](const Polygon& other) { return Overlap(grown, other); };
        return std::ranges::none_of(clear, hits) && std::ranges::none_of(placed, hits);
    }
    void Add(Lot lot) {
        placed.push_back(AsPolygon(lot));
        lots.push_back(lot);
    }

    std::vector<Lot> lots;

private:
    const Polygon& land;
    const std::vector<Polygon>& clear;
    std::vector<Polygon> placed;
};

Lot FrontLot(Vec2 a, Vec2 along, float from, float to, float setback, float depth) {
    const Vec2 inwards = -RightOf(along);
    const Vec2 front = a + inwards * setback;
    return {{front + along * from, front + along * to, front + along * to + inwards * depth,
             front + along * from + inwards * depth}};
}

void PlaceAlongSide(Packer& packer, Vec2 a, Vec2 b, const LotRule& rule, Rng& rng) {
    const float length = Distance(a, b);
    const Vec2 along = Normalized(b - a);
    float t = 0;
    while (t + rule.minWidth <= length) {
        float width = rng.Range(rule.minWidth, rule.maxWidth);
        if (length - t - width < rule.minWidth)
            width = length - t;
        bool placed = false;
        for (const float depthShare : {1.0f, 0.65f}) {
            const Lot lot =
                FrontLot(a, along, t + rule.gap / 2, t + width - rule.gap / 2, rule.setback, rule.depth * depthShare);
            if (packer.Fits(AsPolygon(lot))) {
                packer.Add(lot);
                placed = true;
                break;
            }
        }
        t += placed ? width : kFitStepMetres;
    }
}

/// Fills what the street lots leave inside a large block with a grid of lots along its longest side.
void FillInside(Packer& packer, const Block& block, const LotRule& rule) {
    const Polygon& line = block.buildingLine;
    const Vec2 along = LongestSideDirection(line);
    const Vec2 across = -RightOf(along);
    const float side = rule.depth;
    const auto [lowA, highA] = Extent(line, along);
    const auto [lowB, highB] = Extent(line, across);
    for (float u = lowA; u + side <= highA; u += side + kYardMetres) {
        for (float v = lowB; v + side <= highB; v += side + kYardMetres) {
            const Vec2 origin = along * u + across * v;
            const Lot lot{
                {origin, origin + along * side, origin + along * side + across * side, origin + across * side}, false};
            if (packer.Fits(AsPolygon(lot), kYardMetres))
                packer.Add(lot);
        }
    }
}

} // namespace

bool Overlap(const Polygon& a, const Polygon& b) {
    return !SeparatedAlongEdges(a, b) && !SeparatedAlongEdges(b, a);
}

std::vector<Lot> SplitIntoLots(const Block& block, const LotRule& rule, const std::vector<Polygon>& keepClear,
                               Rng& rng) {
    Packer packer(block, keepClear);
    const Polygon& line = block.buildingLine;
    // The longest sides first, so that corners go to the main streets.
    std::vector<size_t> sides(line.size());
    for (size_t i = 0; i < sides.size(); ++i)
        sides[i] = i;
    const auto length = [&](size_t i) { return Distance(line[i], line[(i + 1) % line.size()]); };
    std::ranges::sort(sides, std::greater{}, length);
    for (const size_t i : sides)
        PlaceAlongSide(packer, line[i], line[(i + 1) % line.size()], rule, rng);
    if (block.clearRadius > rule.depth + rule.setback + kYardMetres)
        FillInside(packer, block, rule);
    return packer.lots;
}

} // namespace fc::content::buildings
