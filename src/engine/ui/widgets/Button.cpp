/*
 * Shrinks and darkens while pressed, and raises onClick only while taking input.
 */
#include "engine/ui/widgets/Button.h"

namespace fc::ui {

Button::Button() {
    pressedScale = 0.95f;
    pressedBrightness = 0.85f;
}

void Button::OnPointerClick(const Pointer&) {
    if (TakesInput())
        onClick.Raise();
}

} // namespace fc::ui
