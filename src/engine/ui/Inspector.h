#pragma once

#include "engine/ui/Rect.h"

#include <string>

namespace fc::ui {

/// What a player sees of one widget.
struct WidgetInfo {
    Ref<GameObject> object;
    std::string name;
    Box box;          ///< Window pixels from the bottom left.
    std::string text; ///< Its own, or for a control that of its first caption.
    bool pressable = false;
    std::string obstacle; ///< Why it is not pressable.
    bool clipped = false;
    bool missingGlyphs = false; ///< A letter, or an icon, that the fonts lack.
    /// The index in the list of the nearest widget above it that handles presses, which holds it (a tile's badge, a
    /// list's row), or -1.
    int holder = -1;
};

/// Every object with a widget or a pointer handler that shows on the screen, in drawing order. A widget is pressable
/// when it is interactable, its canvas groups allow input, and a press at its centre would reach it.
std::vector<WidgetInfo> VisibleWidgets();

} // namespace fc::ui
