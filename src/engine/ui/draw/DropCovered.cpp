#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <cmath>

namespace fc::ui {
namespace {

/// Smaller opaque shapes are not worth testing the others against.
constexpr float kLeastCoverPixels = 4096;
/// How far outside a cover a point may lie and still count as covered: shapes cut by the same mask meet along
/// its edges, give or take the rounding of where they cross it.
constexpr float kEdgePixels = 1e-3f;

struct Cover {
    std::span<const DrawList::Vertex> rim;
    Box bounds;
    float turn = 1; ///< The sign of the rim's area: +1 anticlockwise.
};

float TwiceArea(std::span<const DrawList::Vertex> rim) {
    float area = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const DrawList::Vertex& a = rim[i];
        const DrawList::Vertex& b = rim[(i + 1) % rim.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool Covers(const Cover& cover, const DrawList::Vertex& point) {
    for (std::size_t i = 0; i < cover.rim.size(); ++i) {
        const DrawList::Vertex& a = cover.rim[i];
        const DrawList::Vertex& b = cover.rim[(i + 1) % cover.rim.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (cross * cover.turn < -kEdgePixels * length)
            return false;
    }
    return true;
}

} // namespace

// A shape under an opaque one changes no pixel: blending at full opacity keeps only what lies on top.
void DrawList::DropCovered() {
    std::vector<Cover> covers;
    std::vector<bool> dropped(stored.size(), false);
    for (std::size_t index = stored.size(); index-- > 0;) {
        const Stored& shape = stored[index];
        const std::span<const Vertex> rim(vertices.data() + shape.firstVertex, shape.vertexCount);
        const Box& bounds = shape.bounds;
        dropped[index] = std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.bounds.Grown(kEdgePixels).Contains(bounds.min) &&
                   cover.bounds.Grown(kEdgePixels).Contains(bounds.max) &&
                   std::ranges::all_of(rim, [&](const Vertex& vertex) { return Covers(cover, vertex); });
        });
        const float area = TwiceArea(rim);
        if (shape.opaque && !dropped[index] && std::abs(area) / 2 >= kLeastCoverPixels)
            covers.push_back({rim, bounds, area < 0 ? -1.0f : 1.0f});
    }
    if (std::ranges::none_of(dropped, [](bool each) { return each; }))
        return;
    std::vector<std::size_t> kept;
    for (std::size_t index = 0; index < stored.size(); ++index)
        if (!dropped[index])
            kept.push_back(index);
    Reorder(kept);
}

void DrawList::Reorder(std::span<const std::size_t> order) {
    std::vector<std::uint32_t> reordered;
    std::vector<Stored> shapes;
    batches.clear();
    reordered.reserve(indices.size());
    shapes.reserve(order.size());
    for (const std::size_t index : order) {
        Stored shape = stored[index];
        const auto from = indices.begin() + static_cast<std::ptrdiff_t>(shape.firstIndex);
        shape.firstIndex = reordered.size();
        reordered.insert(reordered.end(), from, from + static_cast<std::ptrdiff_t>(shape.indexCount));
        const Kind& kind = shape.kind;
        if (batches.empty() || Kind{batches.back().source, batches.back().picture, batches.back().blended} != kind)
            batches.push_back({kind.source, kind.picture, shape.firstIndex, 0, kind.blended});
        batches.back().indexCount += shape.indexCount;
        shapes.push_back(shape);
    }
    indices = std::move(reordered);
    stored = std::move(shapes);
}

} // namespace fc::ui
