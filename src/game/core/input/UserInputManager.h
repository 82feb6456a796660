#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fc {

class Camera;

/// The hub through which buttons and the back key reach screens, popups and driving controls. Listeners tell buttons
/// apart by the names of their objects; `id` is the finger, or -1 without one.
class UserInputManager : public Component {
public:
    using ButtonEvent = Event<GameObject&, int>;

    static inline ButtonEvent onButtonDown;
    static inline ButtonEvent onButtonUp;
    static inline ButtonEvent onButtonClick;
    /// A tap on an advertisement in the world.
    static inline ButtonEvent onButtonClick3D;
    static inline Event<> onBackButtonPressed;

    static void TriggerButtonDownEvent(GameObject& button, int id) { onButtonDown.Raise(button, id); }
    static void TriggerButtonUpEvent(GameObject& button, int id) { onButtonUp.Raise(button, id); }
    static void TriggerButtonClickEvent(GameObject& button, int id) { onButtonClick.Raise(button, id); }
    static void TriggerButtonClick3DEvent(GameObject& button, int id) { onButtonClick3D.Raise(button, id); }
    static void TriggerBackButtonPressedEvent() { onBackButtonPressed.Raise(); }

    /// The camera through which taps reach the world.
    static void SetInputCamera(Ref<Camera> currentCamera) { activeCamera = currentCamera; }

    void Update() override;

private:
    static void CastTapsIntoWorld();

    static inline Ref<Camera> activeCamera;
};

} // namespace fc
