/*
 * Sets a row's width once from the preferred width of its layout, in a routine begun at the start.
 */
#include "game/core/widgets/UpdateWidth.h"

#include "engine/ui/layout/Layout.h"

namespace fc {

void UpdateWidth::Start() {
    StartRoutine(ForceUpdate());
}

Routine UpdateWidth::ForceUpdate() {
    constexpr float kExtraWidth = 100;
    // Waits so that content added during this frame is counted in the preferred width.
    co_await NextFrame{};
    auto& row = Owner().Require<ui::Layout>();
    // A preferred width of 240 gives a row 340 wide.
    row.GetRect().size.x = row.PreferredWidth() + kExtraWidth;
}

} // namespace fc
