/*
 * Keeps a button's look, text and actions in step with a named state. `SetState` stores the name
 * and `StateChanged` looks it up among the configured looks and the text getters, while a press
 * runs the actions stored under the current name. `OnCreate` must come before the interactable
 * flag is read or set, since it fetches the button.
 */
#include "game/core/widgets/MultichoiceButton.h"

#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc {

void MultichoiceButton::OnCreate() {
    button = Owner().GetOrAddComponent<ui::Button>();
    button->onClick.Add(this, &MultichoiceButton::ButtonPressed);
}

void MultichoiceButton::SetState(std::string newState) {
    // Setting the same state again redraws nothing; `Refresh` does that.
    if (newState == state)
        return;
    state = std::move(newState);
    StateChanged(state);
}

bool MultichoiceButton::Interactable() const {
    return button->interactable;
}

void MultichoiceButton::SetInteractable(bool interactable) {
    button->interactable = interactable;
}

void MultichoiceButton::AddCallback(const std::string& forState, std::function<void()> callBack) {
    // Adds to the state's actions, whereas `AddStateText` replaces the getter that was there.
    PressCallbacks[forState].push_back(std::move(callBack));
}

void MultichoiceButton::AddStateText(const std::string& forState, std::function<std::string()> textGetter) {
    StateTexts[forState] = std::move(textGetter);
}

void MultichoiceButton::StateChanged(const std::string& newState) {
    if (stateConfigurations.empty()) {
        Log::Error("States were not setted up in editor!");
        return;
    }
    // If a name is configured twice, the first entry wins. If it isn't found, the old look stays
    // on screen although `state` has already changed, and a press runs the new state's actions.
    const auto look = std::ranges::find(stateConfigurations, newState, &ButtonState::State);
    if (look == stateConfigurations.end()) {
        Log::Error("The state{}was not set up in the editor!", newState);
        return;
    }

    if (icon) {
        if (look->Icon)
            icon->sprite = look->Icon;
        // A state without an icon hides the icon's object; one without a background keeps the
        // background of the state before.
        icon->Owner().SetActive(static_cast<bool>(look->Icon));
    }
    if (look->Background)
        backGround->sprite = look->Background;
    if (const auto getter = StateTexts.find(newState); getter != StateTexts.end())
        text->text = getter->second();
    else
        Log::Warning("There was no state text for the state {}", newState);
}

void MultichoiceButton::ButtonPressed() {
    // A copy, as an action may change the state or the actions.
    const std::vector<std::function<void()>> actions = PressCallbacks[state];
    for (const auto& action : actions)
        if (action)
            action();
}

} // namespace fc
