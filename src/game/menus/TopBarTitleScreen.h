#pragma once

#include "game/core/screens/GenericInterfaceController.h"

namespace fc {

namespace ui {
class Text;
}

/// The bar across the top of the title screen: settings, cloud save, about, exit, free coins and the studio's links.
/// A popup that it opens covers its host screen too, and the host hears when it closes.
class TopBarTitleScreen final : public GenericInterfaceController {
public:
    TopBarTitleScreen();

    /// The host screen; the title screen sets it when it starts.
    Ref<GenericInterfaceController> connectedInterface;
    Ref<GameObject> exitButton;
    Ref<ui::Text> moreGames;

    void Start() override;
    void Refresh();
    void SetConnectedInterface(GenericInterfaceController* host) { connectedInterface = host; }
    void PopupIsActive(GenericPopup& popupScript) override;

protected:
    // The host plays the taps and runs the transitions.
    void TapButtonSound() override {}
    void ListenForMiddleTransitionReachedEvent() override {}
    void ListenForInterfaceWasLoadedEvent() override {}
};

} // namespace fc
