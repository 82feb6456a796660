/*
 * Adds switchable looks and input events to the engine's button: each pointer handler tests
 * `interactable` before reporting to `UserInputManager`, and press and release also show and hide
 * `clickedState`.
 */
#include "game/core/input/MyButton.h"

#include "game/core/input/UserInputManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
namespace {

using widgets::Show;

} // namespace

void MyButton::Start() {
    Show(clickedState, false);
    // A screen may have switched the button on before its first frame.
    Show(onState, switchedOn);
}

void MyButton::SwitchState(bool on) {
    switchedOn = on;
    Show(onState, on);
    Show(offState, !on);
}

void MyButton::OnPointerDown(const ui::Pointer& pointer) {
    if (!interactable)
        return;
    UserInputManager::TriggerButtonDownEvent(Owner(), pointer.id);
    Show(clickedState, true);
}

void MyButton::OnPointerUp(const ui::Pointer& pointer) {
    Button::OnPointerUp(pointer);
    if (interactable)
        UserInputManager::TriggerButtonUpEvent(Owner(), pointer.id);
    // Outside the test, so a button turned off while held does not keep its pressed look.
    Show(clickedState, false);
}

void MyButton::OnPointerClick(const ui::Pointer& pointer) {
    Button::OnPointerClick(pointer);
    if (interactable)
        UserInputManager::TriggerButtonClickEvent(Owner(), pointer.id);
}

} // namespace fc
