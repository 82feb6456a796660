/*
 * Keeps the list of enabled canvases, which enter and leave it by OnEnable and OnDisable, and lays
 * them out in sorted order.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/layout/LayoutPass.h"

namespace fc::ui {
namespace {

struct ActiveCanvases {
    std::vector<Canvas*> all;
};

} // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 scales = Screen::Size() / kReferenceSize;
    // A 1920 by 1200 window gives min(1, 1.11) = 1, so the canvas measures 1920 by 1200 units.
    return std::min(scales.x, scales.y);
}

std::vector<Rect*> Canvas::LayOutAll() {
    std::vector<Canvas*>& canvases = Global<ActiveCanvases>().all;
    // Stable, so canvases of equal order keep their places between calls.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    std::vector<Rect*> roots;
    for (const Canvas* canvas : canvases)
        roots.push_back(&LayOutTree(canvas->Owner(), Screen::Size(), PixelsPerUnit()));
    return roots;
}

void Canvas::OnEnable() {
    Global<InputRouter>();
    Global<ActiveCanvases>().all.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Global<ActiveCanvases>().all, this);
}

} // namespace fc::ui
