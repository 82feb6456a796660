#pragma once

#include "content/screens/kit/Theme.h"
#include "engine/ui/Rect.h"

#include <initializer_list>
#include <string>

namespace fc::content::kit {

using ui::Insets;
using ui::kAuto;

// Points of a rectangle, as fractions from its bottom left.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// An interface object under construction: a cheap handle whose setters chain. Do not keep one after building.
///
/// In a Row, Column or Grid an object is placed by its parent; anywhere else it fills its parent unless it is given
/// a size (then it is centred) or a place with At or Along.
class Node {
public:
    Node(GameObject& target) : object(&target) {}

    GameObject& Object() const { return *object; }
    ui::Rect& Rect() const { return object->GetOrAddComponent<ui::Rect>(); }
    /// The first descendant of that name; its absence is a fault.
    Node Find(std::string_view name) const;
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->AddComponent<T>(std::forward<Args>(args)...);
    }
    /// The first such component on the object or below it; its absence is a fault.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, GameObject>)
            return *object;
        else if (T* found = object->GetComponentInChildren<T>(true))
            return *found;
        else
            return object->Require<T>();
    }
    /// Wires a game component's field: `popup.title = Label(...)`.
    template <class T>
    operator Ref<T>() const {
        return Ref<T>(Get<T>());
    }
    /// The same in the middle of a chain.
    template <class T>
    Node Bind(Ref<T>& field) const {
        field = Ref<T>(Get<T>());
        return *this;
    }

    Node Named(std::string name) const;
    Node Hidden() const;

    // Size and place

    Node Size(float width, float height) const;
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinWidth(float width) const;
    Node MaxWidth(float width) const;
    /// In a row or column: takes a share of the room that is left. In a column, that needs a definite height.
    Node Flex(float share = 1) const;
    /// Pins that point of the object to the same point of the parent, outside any layout. The inset points inwards
    /// from an edge, and right or up from a middle.
    Node At(Vec2 point, Vec2 inset = {}) const;
    /// Stretches along an edge of the parent (kTop, kBottom, kMidLeft or kMidRight), outside any layout.
    Node Along(Vec2 edge, float thickness = kAuto, Insets margin = {}) const;
    /// Covers the parent, outside any layout.
    Node Fill(Insets margin = {}) const;
    /// Covers the part of the parent between two points, outside any layout.
    Node Between(Vec2 bottomLeft, Vec2 topRight, Insets margin = {}) const;
    /// What it turns and scales about, and what At pins; call it after At.
    Node Pivot(Vec2 point) const;
    Node Offset(float right, float up) const;
    /// Anticlockwise.
    Node Rotated(float degrees) const;

    // Children

    /// Gives any object a layout, or changes the one it has.
    Node AsRow(float gap = kGapSmall) const;
    Node AsColumn(float gap = kGapSmall) const;
    Node Pad(Insets padding) const;
    /// Of a label: where its text sits. Of a layout: where its children sit; a column then stops stretching them.
    Node Align(Vec2 point) const;
    /// Cuts the children to the rectangle; ui::kRound makes a round window.
    Node Mask(float radius = 0) const;

    // Look

    /// Of its text or image.
    Node Tint(Color color) const;
    Node Shade(ui::Gradient gradient) const;
    Node Radius(float radius) const;
    Node Border(Color color, float width = kHairline) const;
    Node Glow(Color color, float reach = kGap) const;
    /// Under a shape, or under a text that must read over the 3D view.
    Node Shadow() const;
    Node FontSize(float size) const;

    // Input

    /// Keys, by their SDL names, that press this control.
    Node Keys(std::initializer_list<const char*> keys) const;
    Node Disabled() const;

private:
    GameObject* object;
};

} // namespace fc::content::kit
