/*
 * Turns finger positions into a clamped value, which the next layout shows through the fill and
 * the handle.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/widgets/Image.h"

namespace fc::ui {

void Slider::SetValue(float newValue) {
    newValue = Clamp(newValue, minValue, maxValue);
    // The new value is stored before the event, so handlers already see it.
    if (std::exchange(value, newValue) != newValue)
        onValueChanged.Raise(newValue);
}

void Slider::BeforeLayout() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill)
        fill->fillAmount = fraction;
    if (handle)
        handle->anchorMin[Axis()] = handle->anchorMax[Axis()] = Oriented(fraction);
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!TakesInput())
        return;
    // Measures along the handle's parent, which its anchors refer to, so handle and finger travel
    // together.
    const Rect& travel = handle ? handle->Owner().Parent()->Require<Rect>() : GetRect();
    SetValue(Lerp(minValue, maxValue, Oriented(travel.FractionAt(pointer.position)[Axis()])));
}

} // namespace fc::ui
