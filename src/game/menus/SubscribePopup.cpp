/*
 * Lists three social pages and pays a fixed prize on the first visit to each. `Start` fills the
 * rows from one table and shows the offer or the plain link by what the game status has recorded
 * as paid. A press goes through `Visit`, which pays, opens the page and closes the popup, so the
 * rows are not redrawn after a payment.
 */
#include "game/menus/SubscribePopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/ExternalLinks.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SourceModels.h"

namespace fc {
namespace {

using widgets::SetText;

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

/// What to do on a page, worded round its name as the language puts it.
std::string OnPage(std::string_view key, std::string_view page) {
    return TextLoaderManager::GetText(key, page);
}

} // namespace

SubscribePopup::SubscribePopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("SubscribeYoutubeButton",
            [this] { Visit(FreeCoinsCategory::SubscribeYoutube, "youtube", ExternalLinks::YoutubePageURL()); });
    OnClick("FollowUsInstagramButton",
            [this] { Visit(FreeCoinsCategory::SubscribeInstagram, "instagram", ExternalLinks::InstagramPageURL()); });
    OnClick("LikeOnFacebookButton",
            [this] { Visit(FreeCoinsCategory::LikeFacebook, "facebook", ExternalLinks::FacebookPageURL()); });
}

void SubscribePopup::Start() {
    GenericPopup::Start();
    using enum TextIds;
    SetText(titleText, Text(FreeCoins));
    struct Row {
        Page& page;
        TextIds holderText;
        std::string title;
        FreeCoinsCategory category;
    };
    // Each category must be the one that the page's button passes to `Visit` in the constructor;
    // otherwise a paid page would still show its offer.
    const Row rows[] = {
        {youtube, Subscribe, OnPage("SubscribeOnPage", "YOUTUBE"), FreeCoinsCategory::SubscribeYoutube},
        {instagram, Follow, OnPage("FollowUsOnPage", "INSTAGRAM"), FreeCoinsCategory::SubscribeInstagram},
        {facebook, Like, OnPage("LikeUsOnPage", "FACEBOOK"), FreeCoinsCategory::LikeFacebook},
    };
    for (const Row& row : rows) {
        SetText(row.page.rewardText, Text(row.holderText));
        SetText(row.page.plainText, Text(row.holderText));
        SetText(row.page.title, row.title);
        SetText(row.page.prizeText, "+" + std::to_string(prize));
        const bool paid = GameStatus().FreeCoinsWasGived(row.category);
        if (row.page.rewardHolder)
            row.page.rewardHolder->SetActive(!paid);
        if (row.page.plainHolder)
            row.page.plainHolder->SetActive(paid);
    }
}

// Pays once for each category: with a prize of 30, the first visit adds 30 coins, and a second
// returns before anything is added, saved or reported.
void SubscribePopup::Reward(FreeCoinsCategory category, std::string_view platform) {
    GameStatusTracker& status = GameStatus();
    if (status.FreeCoinsWasGived(category))
        return;
    // A gift: the all-time total counts what was earned by driving.
    status.AddCoins(prize);
    // Recorded before the save, so that the coins and the mark that stops a second payment are
    // written together.
    status.AddFreeCoinsCategory(category);
    status.SaveGameStatus(false);
    FirebaseManager::SendSourceEvent(FirebaseSociaMediaModel(platform, prize));
}

void SubscribePopup::Visit(FreeCoinsCategory category, std::string_view platform, const std::string& url) {
    // Comes first because opening a page can send the game to the background; by then the reward
    // is already handled.
    Reward(category, platform);
    ExternalLinks::Open(url);
    ClosePopup();
}

} // namespace fc
