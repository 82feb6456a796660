/*
 * Keeps one mark per cell of a coarse grid, and turns a query about a box of texels into a range
 * of cells. The answer comes from a table of running sums, so it costs four lookups however large
 * the box is. Marking and clearing only flag that table as stale, and the next query that needs it
 * builds it again.
 */
#include "engine/ui/draw/Occupancy.h"

#include <algorithm>
#include <cmath>

namespace fc::ui {

Occupancy::Occupancy(int width, int height, int cellTexels, bool wrapsAround)
    : cell(std::max(cellTexels, 1)), columns((width + cell - 1) / cell), rows((height + cell - 1) / cell),
      wraps(wrapsAround), marks(static_cast<std::size_t>(columns) * rows, 0) {}

void Occupancy::Mark(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    const int first = std::max(x / cell, 0);
    // The last texel is x + width - 1: with cells of 8, x = 6 and width = 3 reach texel 8 and mark
    // columns 0 and 1.
    const int last = std::min((x + width - 1) / cell, columns - 1);
    for (int row = std::max(y / cell, 0); row <= std::min((y + height - 1) / cell, rows - 1); ++row)
        std::fill(marks.begin() + row * columns + first, marks.begin() + row * columns + last + 1, 1);
    counted = false;
}

void Occupancy::Clear() {
    std::ranges::fill(marks, 0);
    counted = false;
}

void Occupancy::Count() const {
    // Each entry counts the marked cells below and to the left of its corner.
    const std::size_t stride = static_cast<std::size_t>(columns) + 1;
    // The extra row and column stay zero, so a range that starts at cell 0 needs no special case.
    sums.assign(stride * (static_cast<std::size_t>(rows) + 1), 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            sums[(row + 1) * stride + column + 1] = marks[static_cast<std::size_t>(row) * columns + column] +
                                                    sums[row * stride + column + 1] +
                                                    sums[(row + 1) * stride + column] - sums[row * stride + column];
    counted = true;
}

bool Occupancy::AnyMarked(int first, int last, int bottom, int top) const {
    if (first < 0 || bottom < 0 || last >= columns || top >= rows) {
        if (wraps)
            return true;
        first = std::max(first, 0);
        bottom = std::max(bottom, 0);
        last = std::min(last, columns - 1);
        top = std::min(top, rows - 1);
        if (first > last || bottom > top)
            return false;
    }
    if (!counted)
        Count();
    const std::size_t stride = static_cast<std::size_t>(columns) + 1;
    const auto at = [&](int column, int row) { return sums[static_cast<std::size_t>(row) * stride + column]; };
    // Taking off the strip to the left and the strip below removes their common corner twice, so
    // it is added back once.
    return at(last + 1, top + 1) - at(first, top + 1) - at(last + 1, bottom) + at(first, bottom) > 0;
}

bool Occupancy::Shows(const Box& texels, float reach) const {
    // Rounding down puts texel -0.5 in cell -1, outside the grid, where truncation would give cell
    // 0 and hide that the box crosses the edge.
    const auto cellOf = [this](float texel) { return static_cast<int>(std::floor(texel / static_cast<float>(cell))); };
    return AnyMarked(cellOf(texels.min.x - reach), cellOf(texels.max.x + reach), cellOf(texels.min.y - reach),
                     cellOf(texels.max.y + reach));
}

} // namespace fc::ui
