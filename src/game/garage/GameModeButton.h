#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace fc {

namespace ui {
class Image;
class Rect;
class Text;
} // namespace ui

/// A game-mode tab of the garage (taxi, private, limousine) that widens when it is selected. It handles no clicks:
/// the screen hears its button by name.
class GameModeButton final : public Component {
public:
    Ref<ui::Text> buttonText;
    Ref<ui::Image> icon;
    Ref<ui::Image> image; ///< The background.
    Ref<ui::Rect> rectTransform;

    ui::Sprite activeIcon, inactiveIcon;
    Color activeColor, inactiveColor; ///< Of the text.
    Color normalButtonColor, selectedButtonColor;

    float selectedWidth = 325;
    float animationDuration = 0.25f; ///< Seconds.

    /// Takes the laid-out width as the one to return to.
    void Initialize(std::string text, bool active);
    void Select();
    void Deselect();
    float StartWidth() const { return startWidth; }

private:
    void TweenTo(float width, Color background);

    float startWidth = 0;
    Tween animationSequence;
};

} // namespace fc
