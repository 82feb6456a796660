/*
 * Gives a UI test a 1920 by 1080 screen with one canvas, a builder for children, and senders that
 * post an event and run frames before they return, so a test can check the effect on its next
 * line.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace fc::ui {

/// A canvas whose units are pixels.
class CanvasFixture : public EngineTest {
protected:
    using Action = PointerEvent::Action;

    CanvasFixture() {
        Screen::SetSize(1920, 1080);
        canvas.AddComponent<Canvas>();
    }

    /// A centred child with a T.
    template <class T>
    static T& Add(GameObject& parent, Vec2 size = {kAuto, kAuto}, Vec2 offset = {}) {
        GameObject& object = parent.CreateChild("Child" + std::to_string(parent.ChildCount()));
        auto& rect = object.AddComponent<Rect>();
        rect.size = size;
        rect.offset = offset;
        return object.GetOrAddComponent<T>();
    }

    void Send(InputEvent event) {
        Input::Post(std::move(event));
        RunFrames();
    }
    /// From the middle of the screen.
    void Finger(Action action, Vec2 position, long long device = kMouseDevice) {
        // Position {-200, 0} is sent as {760, 540} on this screen; a centred child's offset counts
        // from the same origin.
        Send(PointerEvent{action, device, Screen::Size() / 2.0f + position});
    }
    void Tap(Vec2 position = {}) {
        Finger(Action::Down, position);
        Finger(Action::Up, position);
    }
    void TapKey(const std::string& key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    // Made before the constructor's body runs, which adds the Canvas to it.
    GameObject& canvas = GameObject::Create("Canvas");
};

} // namespace fc::ui
