#pragma once

#include "content/cars/body/BodyShape.h"
#include "content/cars/design/Ornament.h"

namespace fc::content::cars {

/// A panel of one body: the view that shows it, and where the panel's coordinates fall in that view.
struct PanelMap {
    PanelMap(const BodyShape& shape, Panel panel);

    Vec2 ToView(Vec2 onPanel) const { return origin + onPanel * scale; }
    Corner Probe(const Surface& shell, Vec2 onPanel) const { return shell.Probe(view, ToView(onPanel)); }

    View view;
    Vec2 origin, scale;
};

/// Draws a mark on the right half of a shell. Below full detail, it is flat and loses its finer parts.
void ApplyMark(Surface& shell, const BodyShape& shape, const Mark& mark);

} // namespace fc::content::cars
