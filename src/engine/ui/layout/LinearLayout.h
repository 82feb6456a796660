#pragma once

#include "engine/ui/layout/Layout.h"

namespace fc::ui {

/// A row from the left or a column from the top. When the children do not fit, those of automatic size give way.
class LinearLayout final : public Layout {
public:
    bool vertical = false;
    float spacing = 0;
    /// Children of automatic size span the whole breadth.
    bool stretch = true;

    float ContentLength(int axis, std::span<Rect* const> children) const override;
    void Arrange(int axis, float start, float room, std::span<Rect* const> children) const override;

private:
    bool IsMainAxis(int axis) const { return (axis == 1) == vertical; }
    void ArrangeAlong(int axis, float start, float room, std::span<Rect* const> children) const;
};

} // namespace fc::ui
