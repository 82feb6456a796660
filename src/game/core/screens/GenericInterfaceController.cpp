/*
 * Takes a screen from its creation to accepting input, and passes input back and forth with the
 * popups over it. The screen waits for the middle event, asks the loader for the closing half,
 * waits for the loaded event and then runs MakeActions. Handlers remove themselves as they run, so
 * one transition passes each step once.
 */
#include "game/core/screens/GenericInterfaceController.h"

#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {

void GenericInterfaceController::ListenForMiddleTransitionReachedEvent() {
    AssetsLoaderManager::onMiddleTransitionReached.Add(this, &GenericInterfaceController::ContinueTransition);
}

void GenericInterfaceController::ContinueTransition() {
    AssetsLoaderManager::onMiddleTransitionReached.Remove(this, &GenericInterfaceController::ContinueTransition);
    // This must come before the loader is asked to go on: without a loading screen to fade, the
    // closing half can end inside that call, and a later subscription would miss the loaded event.
    ListenForInterfaceWasLoadedEvent();
    AssetsLoader().ContinueInterfaceTransition();
}

void GenericInterfaceController::ListenForInterfaceWasLoadedEvent() {
    AssetsLoaderManager::onInterfaceWasLoaded.Add(this, &GenericInterfaceController::AllWasLoaded);
}

void GenericInterfaceController::AllWasLoaded() {
    AssetsLoaderManager::onInterfaceWasLoaded.Remove(this, &GenericInterfaceController::AllWasLoaded);
    MakeActions();
}

void GenericInterfaceController::OpenPopup(PopupNames popup, PopupMetadata metaData) {
    AssetsLoader().Load(EnumName(popup), this, std::move(metaData));
}

void GenericInterfaceController::OpenScreen(GUIInterfaceNames screen) {
    AssetsLoader().Load(EnumName(screen), LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation, false);
}

void GenericInterfaceController::PopupIsActive(GenericPopup& /*popupScript*/) {
    DisableButtons();
    // A second popup over the same screen finds the flag set, so the close handler is not added
    // twice.
    if (!std::exchange(popUpIsActive, true))
        AssetsLoaderManager::onPopupWasClosed.Add(this, &GenericInterfaceController::PopupWasClosed);
}

void GenericInterfaceController::PopupWasClosed(const std::string& /*name*/) {
    AssetsLoaderManager::onPopupWasClosed.Remove(this, &GenericInterfaceController::PopupWasClosed);
    popUpIsActive = false;
    MakeActions();
}

void GenericInterfaceController::PerformBackButtonAction() {
    // The flag is set before the call, so an override can clear it there to let the key act again.
    if (!std::exchange(backButtonPressed, true))
        BackButtonPresssed();
}

void GenericInterfaceController::OnDestroy() {
    popUpIsActive = false;
    DisableButtons();
    // GameStatus is reached through the GameManager, so saving is skipped when that is already
    // gone.
    if (GameManager::Exists())
        GameStatus().SaveGameStatus(false);
}

} // namespace fc
