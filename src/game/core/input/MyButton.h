#pragma once

#include "engine/ui/widgets/Button.h"

namespace fc {

/// The game's button: it reports presses, releases and clicks to `UserInputManager`, under its object's name.
/// Only its own `interactable` silences it; a screen that takes no input simply does not listen.
class MyButton : public ui::Button {
public:
    /// Shown while the button is held. Optional, like the two below.
    Ref<GameObject> clickedState;
    /// The two looks of a switch.
    Ref<GameObject> onState;
    Ref<GameObject> offState;

    void SwitchState(bool on);

    void Start() override;
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;
    void OnPointerClick(const ui::Pointer& pointer) override;

private:
    bool switchedOn = false;
};

} // namespace fc
