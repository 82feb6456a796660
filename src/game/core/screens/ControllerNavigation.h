#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/screens/ScreenNames.h"
#include "game/core/sound/SoundNames.h"

#include <any>
#include <map>

namespace fc {

class AssetsLoaderManager;
class GameStatusTracker;
class SettingsManager;
class SoundLoaderManager;
namespace ui {
class CanvasGroup;
}

/// Named values that whoever opens a popup hands to it.
using PopupMetadata = std::map<std::string, std::any, std::less<>>;

/// What screens and popups share: the game's services, and clicks and the back key while they take input.
/// Its object must carry a canvas group.
class ControllerNavigation : public Component {
public:
    bool ButtonsAreEnabled() const { return buttonsAreEnabled; }

    /// Gets every click in the game while the buttons are enabled. Plays the tap sound and runs what `OnClick` has
    /// bound to the button's name. Override it, calling this first, for names that are made at run time.
    virtual void PerformClickActions(GameObject& button, int id);

protected:
    /// Whether a click on that button is meant for this. A popup takes only its own, so that of two open popups only
    /// the one that holds a "CloseButton" closes.
    virtual bool AcceptsClick(const GameObject& /*button*/) const { return true; }

    /// Says what a click on the `MyButton` of that object name does, usually from the constructor. Binding a name
    /// again replaces its action.
    void OnClick(std::string buttonName, std::function<void()> action);

    static AssetsLoaderManager& AssetsLoader();
    static SoundLoaderManager& SoundLoader();
    static GameStatusTracker& GameStatus();
    static fc::SettingsManager& SettingsManager();
    /// Plays an effect once at full level.
    static void PlaySound(SoundNames sound);

    ui::CanvasGroup& ParentCanvasGroup() const;
    /// Starts or stops listening to clicks and the back key, and switches the canvas group to match.
    void SetButtonsEnabled(bool enabled);

    virtual void EnableNintendoButtons() {}
    virtual void DisableNintendoButtons() {}
    virtual void EnableNavigation() {}
    virtual void TapButtonSound() { PlaySound(SoundNames::ButtonClick); }
    virtual void BackButtonPresssed() {}

    /// The back key acts once; clear this to let it act again.
    bool backButtonPressed = false;

private:
    virtual void PerformBackButtonAction() = 0;
    void HearClick(GameObject& button, int id);

    bool buttonsAreEnabled = false;
    std::map<std::string, std::function<void()>> clickActions;
};

} // namespace fc
