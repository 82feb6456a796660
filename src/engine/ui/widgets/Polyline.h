#pragma once

#include "engine/ui/Widget.h"

namespace fc::ui {

/// A line through points given in local units from the object's pivot.
class Polyline final : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 8;
    /// Added on each side, under the line.
    float edgeWidth = 0;
    Color edgeColor = kBlack;

    void Draw(DrawList& list, const Box& box) override;
};

} // namespace fc::ui
