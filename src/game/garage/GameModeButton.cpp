/*
 * Switches a tab's icon and text colour at once, and tweens its width and background together.
 * Initialize has to come first, since it records the width that Deselect returns to.
 */
#include "game/garage/GameModeButton.h"

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc {

void GameModeButton::Initialize(std::string text, bool active) {
    if (!rectTransform)
        rectTransform = Owner().GetOrAddComponent<ui::Rect>();
    // Measured before the first tween below can change the width.
    startWidth = rectTransform->LaidOutSize().x;
    if (buttonText)
        buttonText->text = std::move(text);
    active ? Select() : Deselect();
}

void GameModeButton::Select() {
    if (icon && activeIcon)
        icon->sprite = activeIcon;
    if (buttonText)
        buttonText->color = activeColor;
    TweenTo(selectedWidth, selectedButtonColor);
}

void GameModeButton::Deselect() {
    if (icon && inactiveIcon)
        icon->sprite = inactiveIcon;
    if (buttonText)
        buttonText->color = inactiveColor;
    TweenTo(startWidth, normalButtonColor);
}

void GameModeButton::TweenTo(float width, Color background) {
    animationSequence.Kill();
    animationSequence = Tween::Sequence(*this).SetUnscaled();
    if (rectTransform) {
        ui::Rect& rect = *rectTransform;
        // A negative stored width is no size to start from, so the tween begins at the laid-out
        // one.
        animationSequence.Append(Tween::To(
            rect, [&rect] { return rect.size.x < 0 ? rect.LaidOutSize().x : rect.size.x; },
            [&rect](float value) { rect.size.x = value; }, width, animationDuration));
    }
    if (image) {
        const Tween colour = Tween::Field(*image, image->color, background, animationDuration);
        // Without a rect there is nothing to join, so the colour opens the sequence.
        rectTransform ? animationSequence.Join(colour) : animationSequence.Append(colour);
    }
}

} // namespace fc
