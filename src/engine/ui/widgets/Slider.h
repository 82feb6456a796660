#pragma once

#include "engine/ui/widgets/Control.h"

namespace fc::ui {

class Image;

/// A value set by where the finger is. With `interactable` off and `greysOut` off it is a plain bar.
class Slider : public Control {
public:
    enum class Direction { LeftToRight, BottomToTop, TopToBottom };

    /// Writing this directly raises no event.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    /// Optional; its fill amount follows the value.
    Ref<Image> fill;
    /// Optional; it travels from one end of its parent to the other, and so does the finger.
    Ref<Rect> handle;
    Event<float> onValueChanged;

    /// Clamps, and raises the event if that is a change.
    void SetValue(float newValue);

    void BeforeLayout() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

private:
    int Axis() const { return direction == Direction::LeftToRight ? 0 : 1; }
    /// Between a fraction of the range and one of the rectangle; it works both ways.
    float Oriented(float fraction) const { return direction == Direction::TopToBottom ? 1 - fraction : fraction; }
};

} // namespace fc::ui
