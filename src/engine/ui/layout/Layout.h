#pragma once

#include "engine/ui/Widget.h"

#include <span>

namespace fc::ui {

/// Places the active children of its object, except the floating ones, in place of their anchors.
class Layout : public Widget {
public:
    Insets padding;
    /// Where children go when there is room to spare, as fractions from the bottom left.
    Vec2 alignment{0.5f, 0.5f};

    /// Along an axis (0 across, 1 down), without the padding. The children's wanted sizes are known.
    virtual float ContentLength(int axis, std::span<Rect* const> children) const = 0;
    /// Sets each child's `placed.inParent` along an axis, within the room that begins at `start`.
    virtual void Arrange(int axis, float start, float room, std::span<Rect* const> children) const = 0;

    /// The width that the children and the padding ask for. Lays the interface out first.
    float PreferredWidth();
};

} // namespace fc::ui
