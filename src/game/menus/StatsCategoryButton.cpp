/*
 * Turns a press on a tab into a selection, a colour fade and an event. Presses and outside calls
 * go through the same `Select`, but only a press raises `OnClick`. A tab knows nothing of its
 * neighbours, so whoever listens has to deselect them.
 */
#include "game/menus/StatsCategoryButton.h"

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc {

void StatsCategoryButton::OnCreate() {
    rectTransform = Owner().GetComponent<ui::Rect>();
    if (auto* button = Owner().GetComponent<ui::Button>())
        button->onClick.Add(this, &StatsCategoryButton::Pressed);
}

void StatsCategoryButton::Pressed() {
    if (selected)
        return;
    // Selected before the event, so that a listener already finds `Selected()` true.
    Select();
    OnClick.Raise();
}

void StatsCategoryButton::Select() {
    selected = true;
    TweenTo(selectedButtonColor, selectedTextColor);
}

void StatsCategoryButton::Deselect() {
    selected = false;
    TweenTo(normalButtonColor, normalTextColor);
}

void StatsCategoryButton::TweenTo(Color background, Color ink) {
    // Two running fades would write the same colours, so the old one goes first; the new one
    // starts from the colours shown now.
    sequence.Kill();
    // Unscaled, as the popup may open over a paused drive.
    sequence = Tween::Sequence(*this);
    sequence.SetUnscaled();
    if (image)
        sequence.Append(Tween::Field(*image, image->color, background, animationDuration));
    if (caption) {
        const Tween text = Tween::Field(*caption, caption->color, ink, animationDuration);
        image ? sequence.Join(text) : sequence.Append(text);
    }
}

} // namespace fc
