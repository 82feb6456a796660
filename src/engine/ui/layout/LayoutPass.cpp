/*
 * Works out where each rectangle of an object tree lies, in several walks that share the Placement
 * stored in each Rect. The first walk gathers the active children, the enabled widgets and the
 * layout, and the later ones rely on its lists. Then, for each axis, lengths are measured from the
 * leaves up and positions set from the root down. The last walk builds the screen transforms.
 */
#include "engine/ui/layout/LayoutPass.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/Layout.h"

namespace fc::ui {
namespace {

Rect& Gather(GameObject& object) {
    Rect& rect = object.GetOrAddComponent<Rect>();
    Rect::Placement& placed = rect.placed;
    placed.widgets = object.GetComponents<Widget>();
    // A disabled widget leaves the list here, so it has no say in the size and a disabled layout
    // places nothing.
    std::erase_if(placed.widgets, [](const Widget* widget) { return !widget->IsEnabled(); });
    placed.group = object.GetComponent<CanvasGroup>();
    placed.layout = nullptr;
    for (Widget* widget : placed.widgets) {
        widget->BeforeLayout();
        if (auto* layout = dynamic_cast<Layout*>(widget))
            placed.layout = layout;
    }
    // Children are listed after BeforeLayout has run, so those that a widget adds or switches off
    // there count in this pass.
    placed.children.clear();
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            placed.children.push_back(&Gather(object.Child(i)));
    return rect;
}

void Measure(Rect& rect, int axis) {
    // Children go first because the layout adds up their wanted lengths.
    for (Rect* child : rect.placed.children)
        Measure(*child, axis);
    float wanted = rect.size[axis];
    if (wanted == kAuto) {
        const Layout* layout = rect.placed.layout;
        wanted = layout ? layout->ContentLength(axis, ChildrenInLayout(rect)) + layout->padding.Sum(axis) : 0;
        // The width handed over is the arranged one only on the second axis; on the first it is
        // whatever the placement held before.
        for (Widget* widget : rect.placed.widgets)
            wanted = std::max(wanted, widget->Measure(axis, rect.placed.inParent.Size().x));
    }
    rect.placed.wanted[axis] = axis == 0 ? Clamp(wanted, rect.minWidth, rect.maxWidth) : wanted;
}

float LowSide(const Insets& insets, int axis) {
    return axis == 0 ? insets.left : insets.bottom;
}

void PlaceByAnchors(Rect& rect, int axis, float parentLength) {
    const float span = (rect.anchorMax[axis] - rect.anchorMin[axis]) * parentLength - rect.margin.Sum(axis);
    const bool stretches = rect.size[axis] == kAuto && rect.anchorMin[axis] != rect.anchorMax[axis];
    float length = stretches ? std::max(span, 0.0f) : rect.placed.wanted[axis];
    if (axis == 0)
        length = std::min(length, rect.maxWidth);
    // With both anchors at 0.5 of a parent 200 long, no margin, a length of 50 and a pivot of 0.5,
    // the start is 100 + (0 - 50) * 0.5 = 75.
    const float start =
        rect.anchorMin[axis] * parentLength + LowSide(rect.margin, axis) + (span - length) * rect.pivot[axis];
    rect.placed.inParent.min[axis] = start;
    rect.placed.inParent.max[axis] = start + length;
}

void ArrangeChildren(Rect& rect, int axis) {
    const float length = rect.placed.inParent.Size()[axis];
    const Layout* layout = rect.placed.layout;
    if (layout)
        layout->Arrange(axis, LowSide(layout->padding, axis), std::max(length - layout->padding.Sum(axis), 0.0f),
                        ChildrenInLayout(rect));
    for (Rect* child : rect.placed.children) {
        if (!layout || child->floating)
            PlaceByAnchors(*child, axis, length);
        // The offset comes after the placing, so it moves a child without disturbing its siblings
        // or changing a length.
        child->placed.inParent.min[axis] += child->offset[axis];
        child->placed.inParent.max[axis] += child->offset[axis];
        ArrangeChildren(*child, axis);
    }
}

void TransformChildren(Rect& rect) {
    for (Widget* widget : rect.placed.widgets)
        widget->AfterLayout();
    const Vec2 corner = rect.LocalBox().min;
    for (Rect* child : rect.placed.children) {
        const GameObject& object = child->Owner();
        // The origin of the child's space is its pivot, so it turns and scales about that point.
        const Affine local{Vec2(object.LocalRotation() * kRight) * object.LocalScale().x,
                           Vec2(object.LocalRotation() * kUp) * object.LocalScale().y,
                           corner + child->placed.inParent.At(child->pivot) + Vec2(object.LocalPosition())};
        child->placed.toScreen = rect.placed.toScreen * local;
        TransformChildren(*child);
    }
}

} // namespace

Rect& LayOutTree(GameObject& root, Vec2 screenPixels, float pixelsPerUnit) {
    Rect& rect = Gather(root);
    rect.placed.inParent = {{0, 0}, screenPixels / pixelsPerUnit};
    rect.placed.toScreen = {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screenPixels * rect.pivot};
    // Widths first, because the height of a wrapped text depends on its width.
    for (int axis = 0; axis < 2; ++axis) {
        Measure(rect, axis);
        ArrangeChildren(rect, axis);
    }
    TransformChildren(rect);
    return rect;
}

std::vector<Rect*> ChildrenInLayout(const Rect& parent) {
    std::vector<Rect*> children = parent.placed.children;
    std::erase_if(children, [](const Rect* child) { return child->floating; });
    return children;
}

} // namespace fc::ui
