/*
 * Routes the game's click and back-key events to a screen or popup while its buttons are enabled.
 * SetButtonsEnabled adds and removes both handlers; a click that passes AcceptsClick goes on to
 * PerformClickActions, which runs the action bound to the button's object name. The service
 * getters go through the GameManager singleton at each call, so it must exist by then.
 */
#include "game/core/screens/ControllerNavigation.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

void ControllerNavigation::PerformClickActions(GameObject& button, int /*id*/) {
    TapButtonSound();
    // A name without a binding is no error: the tap sound has played and nothing else happens.
    if (const auto bound = clickActions.find(button.Name()); bound != clickActions.end()) {
        // A copy, as the action may bind its own name anew.
        const std::function<void()> action = bound->second;
        action();
    }
}

void ControllerNavigation::HearClick(GameObject& button, int id) {
    if (AcceptsClick(button))
        PerformClickActions(button, id);
}

void ControllerNavigation::OnClick(std::string buttonName, std::function<void()> action) {
    clickActions[std::move(buttonName)] = std::move(action);
}

AssetsLoaderManager& ControllerNavigation::AssetsLoader() {
    return GameManager::Instance()->AssetsLoader();
}

SoundLoaderManager& ControllerNavigation::SoundLoader() {
    return GameManager::Instance()->SoundLoader();
}

GameStatusTracker& ControllerNavigation::GameStatus() {
    return GameManager::Instance()->GameStatus();
}

SettingsManager& ControllerNavigation::SettingsManager() {
    return GameManager::Instance()->SettingsManager();
}

void ControllerNavigation::PlaySound(SoundNames sound) {
    SoundLoader().AddFxSound(sound);
}

ui::CanvasGroup& ControllerNavigation::ParentCanvasGroup() const {
    return Owner().Require<ui::CanvasGroup>();
}

void ControllerNavigation::SetButtonsEnabled(bool enabled) {
    // Without this return a repeated enable would add both handlers a second time. The flag starts
    // out false, so a first call with false changes nothing, not even the canvas group.
    if (buttonsAreEnabled == enabled)
        return;
    buttonsAreEnabled = enabled;
    ParentCanvasGroup().interactable = enabled;
    if (enabled) {
        UserInputManager::onButtonClick.Add(this, &ControllerNavigation::HearClick);
        UserInputManager::onBackButtonPressed.Add(this, &ControllerNavigation::PerformBackButtonAction);
        EnableNintendoButtons();
        EnableNavigation();
    } else {
        UserInputManager::onButtonClick.Remove(this, &ControllerNavigation::HearClick);
        UserInputManager::onBackButtonPressed.Remove(this, &ControllerNavigation::PerformBackButtonAction);
        DisableNintendoButtons();
    }
}

} // namespace fc
