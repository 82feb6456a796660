#include "content/screens/menus/TitleScreen.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/TopBars.h"
#include "content/screens/start/SkylineArt.h"
#include "engine/scene/Resources.h"
#include "game/core/GameManager.h"
#include "game/menus/TitleScreenInterface.h"
#include "game/menus/TopBarTitleScreen.h"

namespace fc::content {

using namespace kit;

namespace {

constexpr float kMenuWidth = 620;
constexpr float kHeroHeight = 132;
constexpr float kTileWidth = 250, kTileHeight = 190;

/// A screen's button is built only once what it opens exists.
bool Exists(std::string_view templatePath) {
    return Resources::Exists<Template>(templatePath);
}

/// A way into the game. The hero is the one that the screen wants pressed, and is larger.
Node ModeButton(Node parent, std::string name, TextIds caption, std::string_view icon, Ref<ui::Text>& captionField,
                bool hero = false) {
    const Node button = Button(parent, std::move(name), caption, hero ? Style::Primary : Style::Secondary, icon);
    if (hero) {
        button.Height(kHeroHeight).Find("Caption").FontSize(48);
        button.Find("Icon").Size(64);
    }
    captionField = button.Find("Caption");
    return button;
}

/// A popup of the title screen, with the badge that says that something waits there to be claimed.
void PopupButton(Node popups, std::string name, TextIds caption, std::string_view icon, Ref<ui::Text>& captionField,
                 Ref<GameObject>& badge) {
    const Node tile = TileButton(popups, std::move(name), caption, icon).Size(kTileWidth, kTileHeight);
    // Two short lines read better than one long line in small type.
    tile.Find("Caption").Get<ui::Text>().wraps = true;
    captionField = tile.Find("Caption");
    const Node dot = Shape(tile, kBad, ui::kRound).Named("Badge").Size(44).At(kTopRight, {-10, -10});
    dot.Border(kWhite, 3).Shade(kSoftShade).Glow(kBad.WithAlpha(0.5f), kGapSmall);
    Label(dot, "!", {ui::Font::Black, 30, kWhite}).Named("BadgeMark");
    badge = dot.Hidden().Object();
}

} // namespace

void BuildTitleScreen(GameObject& root) {
    const Node screen = ScreenRoot(root);
    auto& title = root.AddComponent<TitleScreenInterface>();

    Photo(screen, PaintedSprite("Loading/Skyline", PaintSkyline), 0).Named("Backdrop");
    Scrim(screen, kMidLeft, 1100, 0.82f);
    Scrim(screen, kTop, 220, 0.55f);
    Scrim(screen, kBottom, 160, 0.6f);

    const Node menu = Column(screen, kGapLarge).Named("Menu").Width(kMenuWidth).At(kMidLeft, {110, 0});
    Logo(menu, kMenuWidth);
    Chequer(menu, 22).Width(kMenuWidth);

    // The ways into the game: career, the garage, free ride and online rooms.
    const Node modes = Column(menu, kGapSmall).Named("Modes");
    if (Exists("Interfaces/GarageInterface")) {
        ModeButton(modes, "CareerButton", TextIds::Career, "taxi", title.careerText, true);
        // The garage and free ride share the line under it.
        const Node pair = Row(modes, kGapSmall).Named("Pair");
        Ref<ui::Text> garageText;
        ModeButton(pair, "GarageButton", TextIds::Garage, "car", garageText).Flex();
        ModeButton(pair, "FreeRideButton", TextIds::FreeRide, "steering", title.freeRideText).Flex();
    } else {
        ModeButton(modes, "FreeRideButton", TextIds::FreeRide, "steering", title.freeRideText, true);
    }
    if (Exists("Interfaces/MultiplayerInterface"))
        ModeButton(modes, "MultiplayerButton", TextIds::Multiplayer, "account-multiple", title.multiplayerText);

    // The daily reward and the challenges, each with its badge.
    const Node popups = Row(screen, kGap).Named("Popups").At(kBottomRight, {kScreenMargin + 30, kScreenMargin + 20});
    if (Exists("Popups/DailyRewardPopup"))
        PopupButton(popups, "DailyRewardeButton", TextIds::DailyRewards, "gift", title.dailyRewardsText,
                    title.dailyRewardNotificationImage);
    if (Exists("Popups/ChallengesPopup"))
        PopupButton(popups, "ChallengesButton", TextIds::Challenges, "trophy", title.challangesText,
                    title.challengesNotificationImage);

    Label(screen, "v" + std::string(GameManager::gameVersion), kNote).Named("Version").At(kBottomLeft, {110, 36});
    title.topBar = TitleTopBar(screen);
}

} // namespace fc::content
