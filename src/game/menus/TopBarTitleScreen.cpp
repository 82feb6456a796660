/*
 * Connects the bar's buttons to popups or web pages through two small handler factories. The bar
 * leaves `TapButtonSound` empty, so each handler plays its own click. Popups open from the bar
 * itself, and `PopupIsActive` then passes them on to the host.
 */
#include "game/menus/TopBarTitleScreen.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/ExternalLinks.h"

namespace fc {
using widgets::SetText;

TopBarTitleScreen::TopBarTitleScreen() {
    // The name is captured by value, since the handlers outlive this constructor's locals.
    const auto popup = [this](PopupNames name) {
        return [this, name] {
            PlaySound(SoundNames::ButtonClick);
            OpenPopup(name);
        };
    };
    // Takes the function and not its result, so the address is looked up at each press.
    const auto link = [](std::string (*url)()) {
        return [url] {
            PlaySound(SoundNames::ButtonClick);
            ExternalLinks::Open(url());
        };
    };
    OnClick("SettingsButton", popup(PopupNames::SettingsPopup));
    OnClick("CloudSaveButton", popup(PopupNames::CloudPopup));
    OnClick("AboutButton", popup(PopupNames::AboutPopup));
    OnClick("ExitButton", popup(PopupNames::ExitPopup));
    OnClick("FreeCoinsButton", popup(PopupNames::SubscribePopup));
    OnClick("MoreGamesButton", link(ExternalLinks::MoreGamesURL));
    OnClick("InstagramButton", link(ExternalLinks::InstagramPageURL));
    OnClick("FacebookButton", link(ExternalLinks::FacebookPageURL));
}

void TopBarTitleScreen::Start() {
    GenericInterfaceController::Start();
    Refresh();
}

// The title screen's `RefreshUI` calls this too, so the label is read again after a popup closes.
void TopBarTitleScreen::Refresh() {
    SetText(moreGames, TextLoaderManager::GetText(TextIds::MoreGames));
}

void TopBarTitleScreen::PopupIsActive(GenericPopup& popupScript) {
    GenericInterfaceController::PopupIsActive(popupScript);
    // Told of the popup, the host listens for its closing itself, and runs its set-up then.
    if (connectedInterface)
        connectedInterface->PopupIsActive(popupScript);
}

} // namespace fc
