#pragma once

#include "engine/ui/Rect.h"

namespace fc::ui {

/// Fills in the Placement of every active object of a tree, giving a Rect to those that have none.
Rect& LayOutTree(GameObject& root, Vec2 screenPixels, float pixelsPerUnit);

/// The children that the rectangle's layout places.
std::vector<Rect*> ChildrenInLayout(const Rect& parent);

} // namespace fc::ui
