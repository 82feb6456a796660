/*
 * Asks for a rating and handles the two answers. Both are reported to analytics and close the
 * popup, but only "Great" records the question as seen and goes on to the native rating request,
 * through the handler that Start creates.
 */
#include "game/menus/RatePopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/AnalyticsManager.h"
#include "game/outreach/RateUsHandler.h"

namespace fc {
using widgets::SetText;

RatePopup::RatePopup() {
    OnClick("Great", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("Rate:Great");
        // Set and saved before the native request, so the answer is already stored when that
        // opens.
        GameStatus().SetRateSeen(true);
        GameStatus().SaveGameStatus(false);
        if (rateUsHandler)
            rateUsHandler->ShowNativeRateUs();
        ClosePopup();
    });
    OnClick("SoAndSo", [this] {
        GameManager::Instance()->Analytics().NewDesignEvent("Rate:NeedsWork");
        ClosePopup();
    });
}

void RatePopup::Start() {
    GenericPopup::Start();
    SetText(headingText, TextLoaderManager::GetText(TextIds::RateOurGame));
    SetText(greatText, TextLoaderManager::GetText(TextIds::ItsGreat));
    SetText(needsWorkText, TextLoaderManager::GetText(TextIds::NeedsWork));
    SetText(subtitleText, TextLoaderManager::GetText(TextIds::RateText));
    // Lives on an object of its own rather than on the popup.
    rateUsHandler = GameObject::Create("RateUsHandler").AddComponent<RateUsHandler>();
}

} // namespace fc
