#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fc::ui {
namespace {

/// The side of the squares that shapes are looked up by.
constexpr float kCellPixels = 64;

struct Placed {
    Box bounds;
    std::size_t kind = 0;
    int layer = 0;
};

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

// Each shape goes to the first layer above everything earlier of another kind that it may overlap, and no lower than
// what it may overlap of its own kind. Within a layer shapes of different kinds lie apart, so any order of the kinds
// gives the same pixels, while each kind keeps its own order.
void DrawList::Regroup() {
    if (batches.size() < 2)
        return;
    std::vector<Kind> kinds;
    std::vector<std::size_t> kindOf(stored.size());
    std::vector<int> layerOf(stored.size());

    Vec2 extent{0, 0};
    for (const Vertex& vertex : vertices)
        extent = glm::max(extent, Vec2{vertex.x, vertex.y});
    const auto cellsAcross = static_cast<int>(extent.x / kCellPixels) + 1;
    const auto cellsDown = static_cast<int>(extent.y / kCellPixels) + 1;
    std::vector<std::vector<Placed>> cells(static_cast<std::size_t>(cellsAcross) * cellsDown);

    for (std::size_t index = 0; index < stored.size(); ++index) {
        const Stored& shape = stored[index];
        const auto found = std::ranges::find(kinds, shape.kind);
        kindOf[index] = static_cast<std::size_t>(found - kinds.begin());
        if (found == kinds.end())
            kinds.push_back(shape.kind);

        Vec2 low{extent};
        Vec2 high{0, 0};
        for (std::uint32_t at = shape.firstVertex; at < shape.firstVertex + shape.vertexCount; ++at) {
            low = glm::min(low, Vec2{vertices[at].x, vertices[at].y});
            high = glm::max(high, Vec2{vertices[at].x, vertices[at].y});
        }
        const auto cell = [](float pixels, int count) {
            return std::clamp(static_cast<int>(pixels / kCellPixels), 0, count - 1);
        };
        const int left = cell(low.x, cellsAcross), right = cell(high.x, cellsAcross);
        const int bottom = cell(low.y, cellsDown), top = cell(high.y, cellsDown);

        const Box bounds{low, high};
        int layer = 0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                for (const Placed& other : cells[static_cast<std::size_t>(y) * cellsAcross + x])
                    if (Overlap(bounds, other.bounds))
                        layer = std::max(layer, other.layer + (other.kind == kindOf[index] ? 0 : 1));
        layerOf[index] = layer;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                cells[static_cast<std::size_t>(y) * cellsAcross + x].push_back({bounds, kindOf[index], layer});
    }

    std::vector<std::size_t> order(stored.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(layerOf[a], kindOf[a]) < std::pair(layerOf[b], kindOf[b]);
    });
    Reorder(order);
}

} // namespace fc::ui
