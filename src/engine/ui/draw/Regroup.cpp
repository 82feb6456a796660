#include "engine/ui/draw/DrawList.h"

#include <algorithm>
#include <numeric>

namespace fc::ui {
namespace {

/// The side of the squares that shapes are looked up by.
constexpr float kCellPixels = 64;

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

// Each shape goes to the first layer above everything earlier of another kind that it overlaps, and no lower than
// what it overlaps of its own kind. Within a layer shapes of different kinds lie apart, so any order of the kinds
// gives the same pixels, while each kind keeps its own order.
void DrawList::Regroup() {
    if (batches.size() < 2)
        return;
    std::vector<Kind> kinds;
    std::vector<std::pair<int, std::size_t>> placeOf(stored.size()); // layer and kind

    Vec2 extent{0, 0};
    for (const Stored& shape : stored)
        extent = glm::max(extent, shape.bounds.max);
    const int across = static_cast<int>(extent.x / kCellPixels) + 1;
    const int down = static_cast<int>(extent.y / kCellPixels) + 1;
    regroupCells.resize(static_cast<std::size_t>(across) * down);
    for (std::vector<Placed>& cell : regroupCells)
        cell.clear();
    const auto cellAt = [](float pixels, int count) {
        return std::clamp(static_cast<int>(pixels / kCellPixels), 0, count - 1);
    };

    for (std::size_t index = 0; index < stored.size(); ++index) {
        const Stored& shape = stored[index];
        const auto found = std::ranges::find(kinds, shape.kind);
        const auto kind = static_cast<std::size_t>(found - kinds.begin());
        if (found == kinds.end())
            kinds.push_back(shape.kind);

        const int left = cellAt(shape.bounds.min.x, across), right = cellAt(shape.bounds.max.x, across);
        const int bottom = cellAt(shape.bounds.min.y, down), top = cellAt(shape.bounds.max.y, down);
        int layer = 0;
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                for (const Placed& other : regroupCells[static_cast<std::size_t>(y) * across + x])
                    if (other.layer + 1 > layer && Overlap(shape.bounds, other.bounds))
                        layer = std::max(layer, other.layer + (other.kind == kind ? 0 : 1));
        placeOf[index] = {layer, kind};
        for (int y = bottom; y <= top; ++y)
            for (int x = left; x <= right; ++x)
                regroupCells[static_cast<std::size_t>(y) * across + x].push_back({shape.bounds, kind, layer});
    }

    std::vector<std::size_t> order(stored.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return placeOf[index]; });
    Reorder(order);
}

} // namespace fc::ui
