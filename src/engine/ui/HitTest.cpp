/*
 * Finds what lies under a window pixel, using the placement that layout left in each Rect. Topmost
 * searches the tree from front to back and asks Covers about each rectangle; PressTarget then
 * climbs from the hit to an object with handlers.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"

namespace fc::ui {
namespace {

bool Covers(const Rect& rect, Vec2 screenPoint) {
    // Inverse would give the identity here and test the point in the wrong space.
    if (rect.placed.toScreen.Determinant() == 0)
        return false;
    const Vec2 point = rect.placed.toScreen.Inverse()(screenPoint);
    const Box box = rect.LocalBox();
    if (!rect.masksChildren || !box.Contains(point))
        return box.Contains(point);
    // Capped at half the shorter side, so that `core` cannot turn inside out.
    const float radius = std::min({rect.maskRadius, box.Size().x / 2, box.Size().y / 2});
    const Box core = box.Grown(-radius);
    // With radius 10, the point (1, 1) from a corner is 12.7 away from the core's corner, so it
    // misses.
    return Distance(point, glm::min(glm::max(point, core.min), core.max)) <= radius;
}

GameObject* Topmost(std::span<Rect* const> siblings, Vec2 screenPoint) {
    for (auto each = siblings.rbegin(); each != siblings.rend(); ++each) {
        const Rect& rect = **each;
        const bool covers = Covers(rect, screenPoint);
        // Skips the children too. Without a mask they are searched even when the parent is missed,
        // as they may reach outside it.
        if ((rect.placed.group && !rect.placed.group->blocksPointer) || (rect.masksChildren && !covers))
            continue;
        if (GameObject* child = Topmost(rect.placed.children, screenPoint))
            return child;
        if (covers && (rect.blocksPointer || !PointerHandlersOf(rect.Owner()).empty()))
            return &rect.Owner();
    }
    return nullptr;
}

} // namespace

GameObject* HitTest(std::span<Rect* const> canvases, Vec2 screenPoint) {
    return Topmost(canvases, screenPoint);
}

GameObject* PressTarget(GameObject* hit) {
    while (hit && PointerHandlersOf(*hit).empty())
        hit = hit->Parent();
    return hit;
}

std::vector<Ref<Component>> PointerHandlersOf(const GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.GetComponents<Component>())
        if (component->IsEnabled() && dynamic_cast<PointerHandler*>(component))
            handlers.emplace_back(component);
    return handlers;
}

} // namespace fc::ui
