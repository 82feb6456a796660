#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Geometry.h"

#include <limits>
#include <vector>

namespace fc::ui {

class CanvasGroup;
class Layout;
class Widget;

/// A length that comes from the anchors, the parent's layout or the content.
inline constexpr float kAuto = -1;

/// The place of an interface object in its parent, in canvas units with y up. By default it fills the parent.
///
/// The object's own local position, rotation and scale are applied on top of that place, about the pivot: a position
/// of zero means "where the layout put it", so animations need not know the layout. World positions mean nothing.
class Rect final : public Component {
public:
    /// Fractions of the parent from its bottom left. Along an axis where they differ, the object stretches between
    /// them; where they are equal, its pivot is pinned there and an automatic size is that of its content.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{kAuto, kAuto};
    Vec2 offset{0, 0};
    Insets margin; ///< From the anchors inwards.
    float minWidth = 0;
    float maxWidth = std::numeric_limits<float>::max();
    /// In a row or column: this object's share of the room that the others leave.
    float flex = 0;
    /// Placed by its anchors even though the parent has a layout.
    bool floating = false;
    /// Stops presses from reaching what lies behind. Objects with a PointerHandler always do.
    bool blocksPointer = false;
    /// Children show, and can be pressed, only inside this rectangle, with corners of `maskRadius`.
    bool masksChildren = false;
    float maskRadius = 0;

    // These four lay the interface out first, which takes about a tenth of a millisecond.

    Vec2 LaidOutSize();
    /// In window pixels from the bottom left.
    Box ScreenBox();
    Vec2 ScreenCenter() { return ScreenBox().Center(); }
    /// Sets the local position so that the two centres coincide.
    void CenterOn(Rect& other);

    /// What the last layout pass worked out. Its pointers are valid only until game code runs again.
    struct Placement {
        Vec2 wanted{};   ///< The size that the object asks for.
        Box inParent;    ///< From the parent's bottom left, before the local pose.
        Affine toScreen; ///< From local units, whose origin is the pivot.
        std::vector<Rect*> children;
        std::vector<Widget*> widgets;
        Layout* layout = nullptr;
        CanvasGroup* group = nullptr;
    };
    Placement placed;

    /// The rectangle in local units, as of the last layout pass.
    Box LocalBox() const { return {-pivot * placed.inParent.Size(), (1.0f - pivot) * placed.inParent.Size()}; }
    /// Where a window pixel lies in the rectangle, as fractions from its bottom left.
    Vec2 FractionAt(Vec2 screenPoint) const;
};

} // namespace fc::ui
