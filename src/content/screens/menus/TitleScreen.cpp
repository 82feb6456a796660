#include "content/screens/menus/TitleScreen.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/TopBars.h"
#include "content/screens/start/SkylineArt.h"
#include "game/core/GameManager.h"
#include "game/menus/TitleScreenInterface.h"
#include "game/menus/TopBarTitleScreen.h"

namespace fc::content {

using namespace kit;

namespace {

constexpr float kMenuWidth = 620;
constexpr float kHeroHeight = 132;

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
    // Online rooms take their place in this column once their screen is made.
    title.careerText = Button(menu, "CareerButton", TextIds::Career, Style::Secondary, "taxi").Find("Caption");
    Button(menu, "GarageButton", TextIds::Garage, Style::Secondary, "car");
    const Node freeRide = Button(menu, "FreeRideButton", TextIds::FreeRide, Style::Primary, "steering");
    freeRide.Height(kHeroHeight).Find("Caption").FontSize(48);
    freeRide.Find("Icon").Size(64);
    title.freeRideText = freeRide.Find("Caption");
    title.multiplayerText =
        Button(menu, "MultiplayerButton", TextIds::Multiplayer, Style::Secondary, "account-multiple").Find("Caption");

    Label(screen, "v" + std::string(GameManager::gameVersion), kNote).Named("Version").At(kBottomLeft, {110, 36});
    title.topBar = TitleTopBar(screen);
}

} // namespace fc::content
