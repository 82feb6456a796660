/*
 * Wires the quit question and a row of buttons for other games, and reports both its opening and
 * each game pressed to analytics. The table of games drives the wiring, so a new entry needs only
 * a matching button and a link stored under its game name.
 */
#include "game/menus/ExitPopup.h"

#include "engine/scene/Engine.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/AboutPopup.h"
#include "game/outreach/ExternalLinks.h"
#include "game/outreach/FirebaseManager.h"

namespace fc {
using widgets::SetText;

ExitPopup::ExitPopup() {
    OnClick("NoButton", [this] { ClosePopup(); });
    OnClick("YesButton", [] { Engine::RequestQuit(); });
    // Each handler owns a copy of its game's name, as it runs long after the loop has ended.
    for (const OtherGame& game : kOtherGames)
        OnClick(std::string(game.button), [name = std::string(game.gameName)] {
            FirebaseManager::SendCustomEvent("more_games", {{"game_name", name}});
            // The popup stays, so that the player can still leave or stay.
            ExternalLinks::Open(ExternalLinks::Named(name));
        });
}

void ExitPopup::Start() {
    GenericPopup::Start();
    SetText(titleText, TextLoaderManager::GetText(TextIds::CoolGames));
    if (moreGamesText)
        moreGamesText->text = TextLoaderManager::GetText(TextIds::TakeALookAtMoreGames, AboutPopup::kStudioName);
    SetText(exitText, TextLoaderManager::GetText(TextIds::Exit));
    FirebaseManager::SendCustomEvent("popup_open", {{"popup_name", "exit_popup"}});
}

} // namespace fc
