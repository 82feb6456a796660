#pragma once

#include "engine/ui/widgets/Control.h"

namespace fc::ui {

/// A field of saturation and value, with a strip of hues to its right. It draws itself.
class ColorPicker final : public Control {
public:
    float radius = 14;
    Event<Color> onValueChanged;

    Color CurrentColor() const { return current; }
    /// Moves the markers; raises no event.
    void SetColor(Color color);

    void Draw(DrawList& list, const Box& box) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

private:
    void Pick(Vec2 screenPoint);

    Vec3 hsv{0, 0, 1};
    Color current; ///< Kept apart from `hsv`, so that a colour that was set reads back exactly.
    bool pickingHue = false;
};

} // namespace fc::ui
