#include "engine/ui/draw/DrawCanvases.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "engine/ui/draw/DrawList.h"

namespace fc::ui {
namespace {

/// `squeeze` is the scaling, in window pixels, that the looks of the ancestors add.
void DrawTree(DrawList& list, const Rect& rect, Look look, Affine squeeze, float canvasScale) {
    const Rect::Placement& placed = rect.placed;
    look.scale = 1;
    look.tint.a *= placed.group ? Clamp01(placed.group->alpha) : 1;
    for (const Widget* widget : placed.widgets)
        widget->AdjustLook(look);
    if (look.tint.a <= 0 || placed.toScreen.Determinant() == 0)
        return;

    const Box box = rect.LocalBox();
    if (look.scale != 1)
        squeeze = squeeze * Affine{{look.scale, 0}, {0, look.scale}, placed.toScreen(box.Center()) * (1 - look.scale)};
    list.SetTransform(squeeze * placed.toScreen, canvasScale);
    list.SetTint(look.tint, look.greyed);
    for (Widget* widget : placed.widgets)
        widget->Draw(list, box);

    const std::size_t level = list.MaskLevel();
    if (rect.masksChildren)
        list.Mask(box, rect.maskRadius);
    for (const Rect* child : placed.children)
        DrawTree(list, *child, look, squeeze, canvasScale);
    list.RestoreMask(level);
}

void DrawOnce(DrawList& list, const std::vector<Rect*>& canvases) {
    list.Clear();
    list.SetTransform({}, 1);
    list.Mask({{0, 0}, Screen::Size()});
    for (const Rect* canvas : canvases)
        DrawTree(list, *canvas, {}, {}, Canvas::PixelsPerUnit());
}

} // namespace

void DrawCanvases(DrawList& list) {
    const std::vector<Rect*> canvases = Canvas::LayOutAll();
    DrawOnce(list, canvases);
    if (list.GetAtlas().IsFull()) {
        list.GetAtlas().Clear();
        DrawOnce(list, canvases);
    }
    list.DropCovered();
    list.Regroup();
}

} // namespace fc::ui
