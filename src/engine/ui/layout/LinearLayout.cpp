/*
 * Places children one after another along the main axis, and each by itself across it. Along the
 * main axis, spare room goes to the flexible children by weight, and without any of them the
 * alignment decides where it is left. A shortage is taken from the children of automatic size.
 */
#include "engine/ui/layout/LinearLayout.h"

namespace fc::ui {

float LinearLayout::ContentLength(int axis, std::span<Rect* const> children) const {
    float length = 0;
    for (const Rect* child : children)
        length = IsMainAxis(axis) ? length + child->placed.wanted[axis] + spacing
                                  : std::max(length, child->placed.wanted[axis]);
    return IsMainAxis(axis) && !children.empty() ? length - spacing : length;
}

void LinearLayout::Arrange(int axis, float start, float room, std::span<Rect* const> children) const {
    if (IsMainAxis(axis))
        return ArrangeAlong(axis, start, room, children);
    for (Rect* child : children) {
        float length = child->size[axis];
        if (length == kAuto)
            length = stretch ? room : std::min(room, child->placed.wanted[axis]);
        // A stretched child can end up shorter than the room here, and the alignment then decides
        // where it sits.
        if (axis == 0)
            length = std::min(length, child->maxWidth);
        child->placed.inParent.min[axis] = start + (room - length) * alignment[axis];
        child->placed.inParent.max[axis] = child->placed.inParent.min[axis] + length;
    }
}

void LinearLayout::ArrangeAlong(int axis, float start, float room, std::span<Rect* const> children) const {
    // The loop takes off one spacing per child, one more than there are gaps, so one is added
    // beforehand.
    float spare = room + spacing;
    float yielding = 0;
    float totalFlex = 0;
    for (const Rect* child : children) {
        spare -= spacing;
        totalFlex += child->flex;
        // The wanted length of a flexible child is not counted: it lives on its share alone, which
        // is 0 when nothing is spare.
        if (child->flex > 0)
            continue;
        spare -= child->placed.wanted[axis];
        if (child->size[axis] == kAuto)
            yielding += child->placed.wanted[axis];
    }
    // In a room of 100 without spacing, an automatic 80 and a fixed 40 leave -20, so the squeeze
    // is 1 - 20 / 80 = 0.75 and the lengths become 60 and 40.
    const float squeeze = spare < 0 && yielding > 0 ? Clamp01(1 + spare / yielding) : 1;
    spare += yielding * (1 - squeeze);
    const float lengthPerFlex = totalFlex > 0 ? std::max(spare, 0.0f) / totalFlex : 0;
    spare -= lengthPerFlex * totalFlex;

    // The cursor of a column runs down from the top while the alignment counts from the bottom,
    // hence the reversal.
    float cursor = spare * (vertical ? 1 - alignment.y : alignment.x);
    for (Rect* child : children) {
        const float length = child->flex > 0 ? child->flex * lengthPerFlex
                                             : child->placed.wanted[axis] * (child->size[axis] == kAuto ? squeeze : 1);
        child->placed.inParent.min[axis] = start + (vertical ? room - cursor - length : cursor);
        child->placed.inParent.max[axis] = child->placed.inParent.min[axis] + length;
        cursor += length + spacing;
    }
}

} // namespace fc::ui
