#pragma once

#include "content/cars/design/Finish.h"
#include "engine/core/Math.h"

#include <vector>

namespace fc::content::cars {

/// Where on the right half of a body a mark is drawn, and what its two coordinates mean there:
/// - Nose, Tail: round the body from the centre line, in half widths; up from the sill (0) to the upper edge (1).
/// - Side: from the rear axle (0) to the front axle (1); up as above.
/// - Bonnet, Boot, Top: out from the centre line, in half widths; forwards from 0 to 1 along the panel.
FC_ENUM(Panel, Nose, Tail, Side, Bonnet, Boot, Top);

/// A shape on the body, such as a lamp or an intake. Its coordinates are the panel's, so it fits any body.
struct Mark {
    enum class Shape { Polygon, Line, Disc };

    Panel panel = Panel::Nose;
    Shape shape = Shape::Polygon;
    /// A convex outline, a path, or a disc's centre.
    std::vector<Vec2> points;
    /// Metres: a polygon's corner radius, a line's width or a disc's radius.
    float size = 0;
    /// Metres that it stands out; negative sinks it.
    float depth = 0;
    /// Changes the panel's own finish, so that later marks can lie across it.
    bool inlay = false;
    Finish finish = Finish::Void;
    int copies = 1;
    Vec2 copyStep;
    /// Drawn on this one and clipped to it.
    std::vector<Mark> marks;
};

using Ornament = std::vector<Mark>;

/// Null when data/cars/ornaments.json has no such entry.
const Ornament* FindOrnament(std::string_view name);

} // namespace fc::content::cars
