#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fc {

namespace ui {
class Graphic;
class Image;
class Text;
} // namespace ui

/// A tab that lights itself up with colour tweens. A click on it while it is not selected selects it and raises
/// `OnClick`; a click on the selected one does nothing. Its object carries the button that takes the press.
class CategoryButton final : public Component {
public:
    Event<> OnClick;

    float animationDuration = 0.25f; ///< Seconds.
    Color normalButtonColor;
    Color selectedButtonColor;
    Color normalContentColor = kWhite;
    Color selectedContentColor;

    Ref<ui::Image> image; ///< The background.
    Ref<ui::Graphic> icon;
    Ref<ui::Text> text;

    bool IsSelected() const { return selected; }
    void Select();
    void Deselect();
    void SetText(std::string caption);

    void OnCreate() override;

private:
    void Clicked();
    /// From the colours shown now, so that a tween cut short carries on smoothly.
    void TweenTo(Color background, Color content);

    bool selected = false;
    Tween animationSequence;
};

} // namespace fc
