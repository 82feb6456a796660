#pragma once

#include "engine/ui/Rect.h"

#include <span>

namespace fc::ui {

class PointerHandler;

/// The topmost object at a window pixel that handles or blocks presses; null when the press would reach the 3D view.
/// `canvases` is what Canvas::LayOutAll has just returned.
GameObject* HitTest(std::span<Rect* const> canvases, Vec2 screenPoint);
/// The object that hears a press on `hit`: itself or its nearest ancestor with an enabled PointerHandler.
GameObject* PressTarget(GameObject* hit);
/// The enabled components of the object that are PointerHandlers.
std::vector<Ref<Component>> PointerHandlersOf(const GameObject& object);

} // namespace fc::ui
