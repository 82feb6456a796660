#pragma once

#include "engine/ui/layout/Layout.h"

namespace fc::ui {

/// Equal cells, filled row by row from the top left.
class GridLayout final : public Layout {
public:
    int columns = 2;
    /// An automatic length shares out the grid's own.
    Vec2 cellSize{kAuto, kAuto};
    Vec2 spacing{0, 0};

    float ContentLength(int axis, std::span<Rect* const> children) const override;
    void Arrange(int axis, float start, float room, std::span<Rect* const> children) const override;

private:
    float CellCount(int axis, std::size_t children) const;
};

} // namespace fc::ui
