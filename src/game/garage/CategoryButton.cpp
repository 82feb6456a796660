/*
 * Turns presses of the button on the same object into a selection: a press lights the tab and then
 * raises the event. Select and Deselect called from outside only recolour it, so whoever owns a
 * group of tabs has to deselect the others itself.
 */
#include "game/garage/CategoryButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc {

void CategoryButton::OnCreate() {
    if (auto* button = Owner().GetComponent<ui::Button>())
        button->onClick.Add(this, &CategoryButton::Clicked);
}

void CategoryButton::Clicked() {
    if (selected)
        return;
    Select();
    OnClick.Raise();
}

void CategoryButton::Select() {
    selected = true;
    TweenTo(selectedButtonColor, selectedContentColor);
}

void CategoryButton::Deselect() {
    selected = false;
    TweenTo(normalButtonColor, normalContentColor);
}

void CategoryButton::SetText(std::string caption) {
    if (text)
        text->text = std::move(caption);
}

void CategoryButton::TweenTo(Color background, Color content) {
    animationSequence.Kill();
    animationSequence = Tween::Sequence(*this).SetUnscaled();
    // The first tween present is appended and the rest join it, so a tab without a background
    // still fades its text and icon together.
    bool first = true;
    const auto add = [&](ui::Graphic* graphic, Color to) {
        if (graphic == nullptr)
            return;
        const Tween tween = Tween::Field(*graphic, graphic->color, to, animationDuration);
        first ? animationSequence.Append(tween) : animationSequence.Join(tween);
        first = false;
    };
    add(image.Get(), background);
    add(text.Get(), content);
    add(icon.Get(), content);
}

} // namespace fc
