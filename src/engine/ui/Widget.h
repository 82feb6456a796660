#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace fc::ui {

class DrawList;

/// How an object and its children are shown, apart from their layout.
struct Look {
    Color tint;
    float scale = 1; ///< About the centre; presses are not affected.
    bool greyed = false;
};

/// A component that takes part in laying out or drawing its object's Rect. Its hooks must not change the hierarchy.
class Widget : public Component {
public:
    Rect& GetRect() const { return Owner().GetOrAddComponent<Rect>(); }

    /// May set the fields of other widgets and rectangles.
    virtual void BeforeLayout() {}
    /// The size of the content along an axis (0 across, 1 down). Heights are asked once the width is settled.
    virtual float Measure(int /*axis*/, float /*width*/) { return 0; }
    /// Sizes are known; local poses may still be changed.
    virtual void AfterLayout() {}
    virtual void AdjustLook(Look&) const {}
    virtual void Draw(DrawList&, const Box&) {}
};

/// A widget with a colour, which tweens and game code can set without knowing what it is.
class Graphic : public Widget {
public:
    Color color;
};

} // namespace fc::ui
