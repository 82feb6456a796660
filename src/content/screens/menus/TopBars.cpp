#include "content/screens/menus/TopBars.h"

#include "content/screens/kit/Kit.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/TopBarGarage.h"
#include "game/menus/TopBarTitleScreen.h"
#include "game/outreach/ExternalLinks.h"

namespace fc::content {

using namespace kit;

namespace {

constexpr float kBarHeight = kTouchSize + 2 * kGap;
/// Of the free coins button's coin, on a plate of the default icon button's size.
constexpr float kFreeCoinsIconSize = 64;

struct LinkButton {
    const char* name;
    const char* icon;
    std::string (*url)();
};

/// The studio's pages, each shown once a link to it is set.
constexpr LinkButton kLinks[] = {
    {"MoreGamesButton", "gamepad-variant", ExternalLinks::MoreGamesURL},
    {"InstagramButton", "instagram", ExternalLinks::InstagramPageURL},
    {"FacebookButton", "facebook", ExternalLinks::FacebookPageURL},
};

constexpr std::string (*kSocialPages[])() = {ExternalLinks::YoutubePageURL, ExternalLinks::InstagramPageURL,
                                             ExternalLinks::FacebookPageURL};

constexpr float kStarsWidth = 200, kStarsHeight = 40;

Bitmap PaintStars() {
    constexpr int kScale = 2;
    Painter p(static_cast<int>(kStarsWidth) * kScale, static_cast<int>(kStarsHeight) * kScale, kWhite.WithAlpha(0));
    p.Scale(Vec2{kScale}).SetColor(kWhite);
    for (int star = 0; star < 5; ++star) {
        const Vec2 centre{20 + star * 40.f, 21};
        std::vector<Vec2> points;
        for (int corner = 0; corner < 10; ++corner) {
            const float angle = (corner * 36 - 90) * kDegToRad;
            const float reach = corner % 2 == 0 ? 18.f : 7.5f;
            points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * reach);
        }
        p.Polygon(points).Fill();
    }
    return p.ToBitmap();
}

Node Bar(Node screen, std::string name) {
    const Node bar = Group(screen, std::move(name)).Along(kTop, kBarHeight);
    bar.Add<ui::CanvasGroup>();
    return bar;
}

} // namespace

TopBarTitleScreen& TitleTopBar(Node screen) {
    const Node bar = Bar(screen, "TopBarTitleScreen");
    auto& script = bar.Add<TopBarTitleScreen>();
    const Node buttons = Row(bar, kGapSmall).At(kTopRight, {kScreenMargin, kGap});
    for (const LinkButton& link : kLinks)
        if (!link.url().empty())
            IconButton(buttons, link.name, link.icon, Style::Glass).Radius(ui::kRound);
    // The free coins are for visiting the studio's social pages, so they show only when there is one to visit.
    if (std::ranges::any_of(kSocialPages, [](auto url) { return !url().empty(); })) {
        // The coin that the wallets show, not a glyph of its own, large on a dark plate where gold stands out.
        const Node coins = IconButton(buttons, "FreeCoinsButton", "", Style::Glass).Radius(ui::kRound);
        coins.Glow(kAccent.WithAlpha(0.45f), kGapSmall);
        const Node icon = coins.Find("Icon").Tint(kWhite).Size(kFreeCoinsIconSize);
        icon.Get<ui::Image>().sprite = CurrencySprite(Currency::Coins);
    }
    if (Resources::Exists<Template>("Popups/CloudPopup"))
        IconButton(buttons, "CloudSaveButton", "cloud-sync", Style::Glass).Radius(ui::kRound);
    IconButton(buttons, "SettingsButton", "settings", Style::Glass).Radius(ui::kRound);
    IconButton(buttons, "AboutButton", "information-outline", Style::Glass).Radius(ui::kRound);
    script.exitButton = IconButton(buttons, "ExitButton", "power", Style::Glass).Radius(ui::kRound).Object();
    return script;
}

TopBarGarage& GarageTopBar(Node screen, GenericInterfaceController& host) {
    const Node bar = Bar(screen, "TopBarGarage");
    auto& script = bar.Add<TopBarGarage>();
    script.connectedInterface = host;
    const Node row = Row(bar, kGapSmall).At(kTopRight, {kScreenMargin, kGap + 8});

    // Shown in ride-hailing mode only: dim stars, and over them the lit share of five.
    const Node rating = Well(row, "RatingPanel").Radius(ui::kRound).Size(kStarsWidth + 2 * kGap, 68);
    Picture(rating, PaintedSprite("Menus/Stars", PaintStars), kStarsWidth, kStarsHeight)
        .Tint(kMutedInk.WithAlpha(0.35f));
    script.uberRating = Picture(rating, PaintedSprite("Menus/Stars", PaintStars), kStarsWidth, kStarsHeight)
                            .Named("UberRating")
                            .Tint(kAccent);
    script.dollarsValueText = PriceTag(row, Currency::Money).Find("Amount");
    script.coinsValueText = PriceTag(row, Currency::Coins).Find("Amount");
    // The player's and the company's statistics.
    const Node profile =
        Button(row, "ProfileButton", TextIds::Company, Style::Glass, "account-circle").Height(68).MinWidth(0);
    script.companyLabel = profile.Find("Caption").FontSize(26);
    return script;
}

} // namespace fc::content
