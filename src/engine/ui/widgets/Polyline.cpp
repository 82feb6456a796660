/*
 * Draws the wider edge first, so that the line covers its middle.
 */
#include "engine/ui/widgets/Polyline.h"

#include "engine/ui/draw/DrawList.h"

namespace fc::ui {

void Polyline::Draw(DrawList& list, const Box&) {
    if (edgeWidth > 0)
        list.Line(points, width + 2 * edgeWidth, edgeColor);
    list.Line(points, width, color);
}

} // namespace fc::ui
