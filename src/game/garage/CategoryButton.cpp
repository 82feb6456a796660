#include "game/garage/CategoryButton.h"

#include "engine/ui/widgets/Text.h"

namespace fc {

void CategoryButton::Select() {
    selected = true;
    Animate(selectedButtonColor, selectedContentColor);
}

void CategoryButton::Deselect() {
    selected = false;
    Animate(normalButtonColor, normalContentColor);
}

void CategoryButton::SetText(std::string caption) {
    if (text)
        text->text = std::move(caption);
}

void CategoryButton::OnPointerClick(const ui::Pointer& /*pointer*/) {
    if (selected || !TakesInput())
        return;
    Select();
    OnClick.Raise();
}

void CategoryButton::Animate(Color background, Color content) {
    animationSequence.Kill();
    animationSequence = Tween::Sequence(*this);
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
