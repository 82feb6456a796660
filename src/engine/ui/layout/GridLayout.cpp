/*
 * Divides a grid into equal cells, one axis at a time: first to tell how long the grid wants to
 * be, then to give each child its span.
 */
#include "engine/ui/layout/GridLayout.h"

namespace fc::ui {

float GridLayout::CellCount(int axis, std::size_t children) const {
    const auto across = static_cast<float>(std::max(columns, 1));
    // Seven children in three columns need three rows. Without children there is still one row, so
    // Arrange does not divide by zero.
    return axis == 0 ? across : std::max(1.0f, std::ceil(static_cast<float>(children) / across));
}

float GridLayout::ContentLength(int axis, std::span<Rect* const> children) const {
    float cell = cellSize[axis];
    if (cell == kAuto) {
        cell = 0;
        for (const Rect* child : children)
            cell = std::max(cell, child->placed.wanted[axis]);
    }
    // A row of n cells has n - 1 gaps, so the last spacing comes off.
    return (cell + spacing[axis]) * CellCount(axis, children.size()) - spacing[axis];
}

void GridLayout::Arrange(int axis, float start, float room, std::span<Rect* const> children) const {
    const float count = CellCount(axis, children.size());
    // Two cells in a room of 100 with a spacing of 10 get (100 + 10) / 2 - 10 = 45 each.
    const float cell = cellSize[axis] == kAuto ? (room + spacing[axis]) / count - spacing[axis] : cellSize[axis];
    const float pitch = cell + spacing[axis];
    const float first = start + (room + spacing[axis] - pitch * count) * alignment[axis];
    const auto across = static_cast<std::size_t>(std::max(columns, 1));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t row = i / across, column = i % across;
        // Coordinates grow upwards, so the first row takes the highest slot.
        const float slot = axis == 0 ? static_cast<float>(column) : count - 1 - static_cast<float>(row);
        children[i]->placed.inParent.min[axis] = first + slot * pitch;
        children[i]->placed.inParent.max[axis] = first + slot * pitch + cell;
    }
}

} // namespace fc::ui
