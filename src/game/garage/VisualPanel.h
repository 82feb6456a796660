#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace fc {

class AssetsLoaderManager;
class GameStatusTracker;
class GenericInterfaceController;
class SoundLoaderManager;
namespace ui {
class Rect;
}

/// A part of a screen that slides in when shown and out when hidden: the customisation tabs, and groups that move
/// with them. Its object is inactive while hidden. `Revert` undoes what the panel shows on the car and has not been
/// bought; `Hide` runs it first.
class VisualPanel : public Component {
public:
    /// Seconds that one slide takes.
    float animationDuration = 0.3f;
    /// Where its rectangle's offset from its anchors is while hidden, and while shown, in canvas units.
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    /// The screen that holds the panel, and parents its popups.
    Ref<GenericInterfaceController> connectedInterface;

    /// Runs when the panel is first shown, and puts it where it hides at once.
    void OnCreate() override;
    virtual void Show();
    virtual void Hide();
    virtual void Revert() {}

    /// In view or sliding in.
    bool IsShown() const { return shown; }

protected:
    static GameStatusTracker& GameStatus();
    static SoundLoaderManager& SoundLoader();
    static AssetsLoaderManager& AssetsLoader();

private:
    void SlideTo(Vec2 position, bool deactivateAtEnd);

    Ref<ui::Rect> rect;
    Tween animationTween;
    bool shown = false;
};

} // namespace fc
