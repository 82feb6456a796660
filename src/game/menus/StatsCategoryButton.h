#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fc {

namespace ui {
class Image;
class Rect;
class Text;
} // namespace ui

/// A panel tab of the statistics popup. A press on it while it is not selected selects it and raises `OnClick`; a
/// press on the selected tab does nothing. The popup itself only selects and deselects it.
class StatsCategoryButton : public Component {
public:
    Event<> OnClick;
    /// Seconds of the colour change.
    float animationDuration = 0.25f;
    Color normalButtonColor;
    Color selectedButtonColor;
    /// The background that changes colour.
    Ref<ui::Image> image;
    /// Optional: the caption, in the ink that reads on each background.
    Ref<ui::Text> caption;
    Color normalTextColor;
    Color selectedTextColor;

    bool Selected() const { return selected; }
    void Select();
    void Deselect();

    /// Listens to its object's button.
    void OnCreate() override;

private:
    void Pressed();
    void TweenTo(Color background, Color ink);

    Ref<ui::Rect> rectTransform;
    bool selected = false;
    Tween sequence;
};

} // namespace fc
