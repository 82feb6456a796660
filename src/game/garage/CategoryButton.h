#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/widgets/Control.h"

namespace fc {

namespace ui {
class Graphic;
class Text;
} // namespace ui

/// A tab that lights up by colour tweens and raises its own click: the customisation tabs and the paint parts.
/// A click on the selected tab does nothing.
class CategoryButton final : public ui::Control {
public:
    Event<> OnClick;

    float animationDuration = 0.25f;
    Color normalButtonColor;
    Color selectedButtonColor;
    /// Of the caption and the icon.
    Color normalContentColor = kWhite;
    Color selectedContentColor;
    /// The background.
    Ref<ui::Graphic> image;
    Ref<ui::Graphic> icon;
    Ref<ui::Text> text;

    bool IsSelected() const { return selected; }
    void Select();
    void Deselect();
    void SetText(std::string caption);

    void OnPointerClick(const ui::Pointer& pointer) override;

private:
    void Animate(Color background, Color content);

    Tween animationSequence;
    bool selected = false;
};

} // namespace fc
