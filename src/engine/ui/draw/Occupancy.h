#pragma once

#include "engine/ui/Geometry.h"

#include <cstdint>
#include <vector>

namespace fc::ui {

/// Which parts of a picture can show anything, on a coarse grid of cells: a cell is marked where one of its texels
/// is not fully transparent. A software rasteriser pays for every pixel that a blended triangle covers, clear or
/// not, so the interface draws only the parts of a picture that a marked cell can colour.
class Occupancy {
public:
    Occupancy() = default;
    /// A grid over a picture of that many texels, all clear. Beyond its edges a picture that `wraps` repeats, and
    /// counts as marked there; one that does not is clear.
    Occupancy(int width, int height, int cellTexels, bool wraps = false);

    /// Marks the cells that hold part of the texels [x, x + width) by [y, y + height).
    void Mark(int x, int y, int width, int height);
    void Clear();

    /// Whether a sample anywhere in `texels` can be other than clear, when a sample blends the texels that lie less
    /// than `reach` from it.
    bool Shows(const Box& texels, float reach) const;

private:
    /// Whether any cell in the columns [first, last] of the rows [bottom, top] is marked.
    bool AnyMarked(int first, int last, int bottom, int top) const;
    void Count() const;

    int cell = 1;
    int columns = 0;
    int rows = 0;
    bool wraps = false;
    std::vector<std::uint8_t> marks;
    /// Running counts of the marks, made again when a query follows a change.
    mutable std::vector<int> sums;
    mutable bool counted = false;
};

} // namespace fc::ui
