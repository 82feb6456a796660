/*
 * Divides the laid-out size of a grid among its columns and rows, once, when the component starts.
 */
#include "game/core/widgets/AutoResizeGrid.h"

#include "engine/ui/layout/GridLayout.h"

namespace fc {

void AutoResizeGrid::Start() {
    auto& grid = Owner().Require<ui::GridLayout>();
    const Vec2 cells{col, row};
    // Both counts must be above 0. A width of 400 with 4 columns and a spacing of 10 gives cells
    // 90 wide.
    grid.cellSize = (grid.GetRect().LaidOutSize() - grid.spacing * cells) / cells;
}

} // namespace fc
