/*
 * Builds five small popups of the menus and registers them by template name. Each builder adds the
 * popup's component to the root, makes the window with the kit and hands over references to the
 * texts and holders that are filled later. The exit and subscribe popups also ask ExternalLinks
 * which addresses are set, and leave out the tiles and cards that would lead nowhere. That check
 * runs while the popup is built, so a later change of a link does not alter a popup that already
 * stands.
 */
#include "content/screens/menus/MenuPopups.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/start/SkylineArt.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/CrossPromoPopup.h"
#include "game/menus/ExitPopup.h"
#include "game/menus/RatePopup.h"
#include "game/menus/SubscribePopup.h"
#include "game/menus/UpdateNewPopup.h"
#include "game/outreach/ExternalLinks.h"

namespace fc::content {
namespace {

using namespace kit;

// The look of one tile; not the same type as ExitPopup::OtherGame, which holds the name used to
// find the link. The two are matched by the button name.
struct OtherGame {
    std::string_view button;
    const char* title;
    const char* icon;
    Color color;
};

/// The studio's other games, as the exit popup shows them.
constexpr OtherGame kOtherGameLooks[] = {
    {"MoreGamesRoadwiseButton", "ROADWISE", "school", Color::Hex(0x52B4FF)},
    {"MoreGamesGliderButton", "GLIDER", "airplane", Color::Hex(0xC58BFF)},
    {"MoreGamesHaulerButton", "HAULER", "truck", Color::Hex(0xFF9F43)},
};

void BuildExitPopup(GameObject& root) {
    auto& popup = root.AddComponent<ExitPopup>();
    // An empty closeButton name makes a window without a close button, so the answers below are
    // the buttons that leave it.
    const auto [window, title, body] = Popup(root, "", {.width = 1100, .icon = "power", .closeButton = ""});
    popup.titleText = title;

    // The other games show only where their store pages are known.
    std::vector<const OtherGame*> games;
    // Every button name in ExitPopup::kOtherGames needs a row in kOtherGameLooks, because the
    // result of the search is dereferenced at once. The pointers kept here stay valid since that
    // table is a constant at namespace scope.
    for (const ExitPopup::OtherGame& game : ExitPopup::kOtherGames)
        if (!ExternalLinks::Named(std::string(game.gameName)).empty())
            games.push_back(&*std::ranges::find(kOtherGameLooks, game.button, &OtherGame::button));
    // With no known link there is no heading, row or divider, and moreGamesText stays unset, so
    // code that uses it must allow for that.
    if (!games.empty()) {
        popup.moreGamesText = Label(body, "", kHeading).Named("MoreGames");
        const Node row = Row(body, kGap).Named("Games");
        for (const OtherGame* game : games) {
            // The button takes the name from the table, which is how a press is told apart from a
            // press on another game.
            const Node tile = Pressable(Card(row, "Game"), std::string(game->button)).Size(300, 230).Align(kCenter);
            Medallion(tile, game->icon, game->color, 120);
            Label(tile, game->title, kStrong);
        }
        Divider(body);
    }
    popup.exitText = Label(body, "", kTitle).Named("ExitQuestion");
    const Node answers = Row(body, kGap).Named("Answers");
    // No keys of their own: the back key already answers no, and leaving should take a deliberate press.
    Button(answers, "NoButton", TextIds::No, Style::Secondary, "close").Flex();
    Button(answers, "YesButton", TextIds::Yes, Style::Danger, "power").Flex();
}

void BuildRatePopup(GameObject& root) {
    auto& popup = root.AddComponent<RatePopup>();
    // Its answers and the back key close it; a close button beside them would be a third answer.
    const auto [window, title, body] = Popup(root, "", {.width = 1100, .icon = "star", .closeButton = ""});
    popup.headingText = title;
    const Node stars = Row(body, kGapSmall).Named("Stars");
    // The middle star, number 2 counting from 0, is 120 high and the other four are 92. They are
    // plain icons, not buttons: the rating itself is not picked here.
    for (int star = 0; star < 5; ++star)
        Icon(stars, "star", star == 2 ? 120 : 92).Tint(kAccent);
    popup.subtitleText = Paragraph(body, "").Named("RateText");
    const Node answers = Row(body, kGap).Named("Answers");
    // Both captions start empty and are reached through the component, as are the heading and the
    // text above them.
    popup.needsWorkText = Button(answers, "SoAndSo", "", Style::Secondary, "thumb-down").Flex().Find("Caption");
    popup.greatText = Button(answers, "Great", "", Style::Primary, "thumb-up").Flex().Find("Caption");
}

void BuildCrossPromoPopup(GameObject& root) {
    auto& popup = root.AddComponent<CrossPromoPopup>();
    // Takes the bare popup root and its own panel instead of the kit's window, as the picture
    // fills the frame and there is no title bar.
    const Node page = PopupRoot(root);
    const Node frame = Panel(page, "Frame").Size(1500, 900).At(kCenter).Pad(kGapSmall);
    // The skyline is the picture at first; backgroundImage lets another take its place.
    const Node picture = Pressable(Photo(frame, PaintedSprite("Loading/Skyline", PaintSkyline)).Fill(), "BG");
    popup.backgroundImage = picture;
    // The picture is the button; this says so.
    const Node call = Shape(picture, kAccent, ui::kRound).Named("MoreGames").Height(72).At(kBottom, {0, kGapLarge});
    call.AsRow(kGapSmall).Pad({kGapLarge, 0}).Shade(kSoftShade).Shadow();
    Label(call, TextIds::MoreGames, {ui::Font::Black, 32, kInkOnAccent});
    Icon(call, "open-in-new", 36).Tint(kInkOnAccent);
    // On the picture's corner, not astride the frame's, so that a press beside it cannot open the page instead.
    IconButton(picture, "CloseButton", "close", Style::Secondary, 80).Radius(ui::kRound).At(kTopRight, {kGap, kGap});
}

void BuildUpdateNewPopup(GameObject& root) {
    // The reference is not kept, since both texts are fixed keys and the component needs no nodes
    // from here.
    root.AddComponent<UpdateNewPopup>();
    const auto [window, title, body] =
        Popup(root, TextKey{"UpdateNewTitle"}, {.width = 1000, .icon = "new-box", .closeButton = ""});
    Medallion(body, "rocket", kAccent, 180);
    Paragraph(body, TextKey{"UpdateNewText"}).Named("Notice");
    Button(body, "CloseButton", TextIds::Continue, Style::Primary, "check").Keys({"Return"});
}

// Describes one card of the subscribe popup. The url is a function, called when the popup is
// built, and the last field is a pointer to a member that says which Page of the component the
// card fills.
struct SocialPage {
    std::string button;
    const char* icon;
    Color color;
    std::string (*url)();
    SubscribePopup::Page SubscribePopup::*page;
};

void BuildSubscribePopup(GameObject& root) {
    auto& popup = root.AddComponent<SubscribePopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 1500, .icon = "gift"});
    popup.titleText = title;
    const SocialPage pages[] = {
        {"SubscribeYoutubeButton", "youtube-play", Color::Hex(0xFF3B30), ExternalLinks::YoutubePageURL,
         &SubscribePopup::youtube},
        {"FollowUsInstagramButton", "instagram", Color::Hex(0xE1306C), ExternalLinks::InstagramPageURL,
         &SubscribePopup::instagram},
        {"LikeOnFacebookButton", "facebook", Color::Hex(0x1877F2), ExternalLinks::FacebookPageURL,
         &SubscribePopup::facebook},
    };
    const Node row = Row(body, kGap).Named("Pages");
    for (const SocialPage& each : pages) {
        // A page that is not set cannot be visited.
        if (each.url().empty())
            continue;
        // For the row with &SubscribePopup::youtube this is popup.youtube, so one loop body serves
        // all three pages. The references of a page skipped above stay unset.
        SubscribePopup::Page& page = popup.*each.page;
        const Node card = Pressable(Card(row, "Page"), each.button).Width(440).AsColumn(kGapSmall).Align(kCenter);
        Medallion(card, each.icon, each.color, 130);
        page.title = Paragraph(card, "", kStrong).Named("PageTitle");
        // The card gets two holders of the same height: this one names the reward and its coins,
        // the other further down has a plain text and a check mark. Both are built visible and
        // kept apart in the page, so that the component can choose between them.
        const Node reward = Shape(card, kAccent, kRadius).Named("RewardHolder").Height(kFieldHeight).AsRow(kGapSmall);
        reward.Pad({kGap, 0}).Shade(kSoftShade);
        page.rewardText = Label(reward, "", {ui::Font::Black, 30, kInkOnAccent}).Flex();
        // The prize sits in a well inside the coloured strip, and the reward text flexes to take
        // the width that is left beside it.
        const Node prize =
            Well(reward, "Prize").Radius(ui::kRound).Height(56).AsRow(kGapTiny).Pad({10, 0, kGapSmall, 0});
        CurrencyIcon(prize, Currency::Coins, 44);
        page.prizeText = Label(prize, "", kValue).Tint(kCoinInk);
        page.rewardHolder = reward;
        const Node plain = Well(card, "PlainHolder").Height(kFieldHeight).AsRow(kGapSmall).Pad({kGap, 0});
        page.plainText = Label(plain, "", kStrong).Flex();
        Icon(plain, "check", 40).Tint(kGood);
        page.plainHolder = plain;
    }
}

} // namespace

// Each name has to be paired with the builder that adds the matching component, since code that
// opens a popup by name expects to find that component on its root.
void RegisterMenuPopups() {
    RegisterTemplate("Popups/ExitPopup", BuildExitPopup);
    RegisterTemplate("Popups/RatePopup", BuildRatePopup);
    RegisterTemplate("Popups/CrossPromoPopup", BuildCrossPromoPopup);
    RegisterTemplate("Popups/UpdateNewPopup", BuildUpdateNewPopup);
    RegisterTemplate("Popups/SubscribePopup", BuildSubscribePopup);
}

} // namespace fc::content
