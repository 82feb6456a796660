#pragma once

#include "game/core/screens/ControllerNavigation.h"

namespace fc {

class GenericPopup;

/// The base of every screen. A screen takes input from the end of its show animation, and not while a popup covers it.
///
///     TitleScreen::TitleScreen() {
///         OnClick("SettingsButton", [this] { OpenPopup(PopupNames::SettingsPopup); });
///     }
///
/// An override calls the base version, unless it means to replace it.
class GenericInterfaceController : public ControllerNavigation {
public:
    void OnCreate() override { ListenForMiddleTransitionReachedEvent(); }
    void Start() override { StartInterfaceSound(); }
    /// Saves the game state if it has changed.
    void OnDestroy() override;

    virtual void EnableButtons() { SetButtonsEnabled(true); }
    virtual void DisableButtons() { SetButtonsEnabled(false); }
    /// A popup has opened over this screen.
    virtual void PopupIsActive(GenericPopup& popupScript);
    bool IsCovered() const { return popUpIsActive; }

    /// Opens a popup over this screen.
    void OpenPopup(PopupNames popup, PopupMetadata metaData = {});
    /// Swaps the current screen for another, with their hide and show animations.
    static void OpenScreen(GUIInterfaceNames screen);

protected:
    /// The screen's set-up: runs when it has come into view, and again whenever a popup over it has closed.
    virtual void MakeActions() { EnableButtons(); }
    virtual void PopupWasClosed(const std::string& name);
    virtual void StartInterfaceSound() { PlaySound(SoundNames::OpenUIs); }
    /// Nothing raises a double click yet; a screen that wants one overrides this.
    virtual void PerformDoubleClickActions(GameObject& /*button*/, int /*id*/) {}

    // The steps of a transition, in order.

    virtual void ListenForMiddleTransitionReachedEvent();
    virtual void ContinueTransition();
    virtual void ListenForInterfaceWasLoadedEvent();
    virtual void AllWasLoaded();

    bool popUpIsActive = false;

private:
    void PerformBackButtonAction() final;
};

} // namespace fc
