/*
 * Registers the intro scene and the templates for loading and for the popups' backdrop. Both
 * loading screens are made by Cover, which lays out the slide show, the scrim and the status
 * strip; the builders differ in the pictures they pass and in where the logo goes. The skyline and
 * the spinner are painted in code and handed to PaintedSprite under a name.
 */
#include "content/screens/start/StartScreens.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/start/IntroScene.h"
#include "content/screens/start/SkylineArt.h"
#include "engine/render/Texture.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/SlideShow.h"
#include "game/core/widgets/UpdateWidth.h"

namespace fc::content {
namespace {

using namespace kit;

/// A steering wheel, to spin.
Bitmap PaintSpinner() {
    constexpr int kPixels = 192;
    // The clear background has the accent's own colour, so smoothed edges do not blend towards a
    // foreign one.
    Painter p(kPixels, kPixels, kAccent.WithAlpha(0));
    p.Translate(Vec2{kPixels / 2.0f}).SetColor(kAccent).Circle({}, 80).Stroke(20);
    p.Circle({}, 27).Fill();
    for (const Vec2& spoke : {Vec2{-78, -12}, Vec2{78, -12}, Vec2{0, 78}})
        p.Line({}, spoke).Stroke(19);
    // The dark centre goes on last, over the hub and the inner ends of the spokes.
    return p.SetColor(kNight).Circle({}, 10).Fill().ToBitmap();
}

/// Covers the screen with a slide show, above a strip with the spinner.
Node Cover(GameObject& root, std::vector<ui::Sprite> pictures) {
    const Node screen = Node(root).Fill();
    screen.Rect().blocksPointer = true;
    screen.Add<ui::CanvasGroup>();
    // Gives the slide show at least one picture. The check must stay ahead of the move below,
    // which gives the list away.
    if (pictures.empty())
        pictures.push_back(PaintedSprite("Loading/Skyline", PaintSkyline));

    auto& show = screen.Add<SlideShow>();
    show.slideShowImages = std::move(pictures);
    // The photo starts without a sprite; the slide show gets it as the image to work on.
    show.active = Photo(screen, {}, 0);
    Scrim(screen, kBottom, 300, 0.85f);
    // It widens to the word of each language, with room to spare beside the spinner.
    const Node status = Row(screen, kGap).At(kBottomRight, {64, 52});
    status.Add<UpdateWidth>();
    Label(status, TextKey{"Loading"}, kTitle).FontSize(44);
    show.loadingIcon = Picture(status, PaintedSprite("Loading/Spinner", PaintSpinner), 84, 84);
    return screen;
}

void BuildLoadingScreen(GameObject& root) {
    // Each texture becomes a sprite through the vector's range constructor. If nothing is found,
    // the empty list leads to the painted skyline.
    const auto textures = Resources::LoadAll<Texture>("Loading/Pictures");
    Logo(Cover(root, {textures.begin(), textures.end()}), 380).At(kBottomLeft, {56, 28});
}

void BuildFirstLoadingScreen(GameObject& root) {
    // Passes no pictures, so this screen always shows the skyline.
    Logo(Cover(root, {}), 960).At(kCenter, {0, 230});
}

void BuildPopupBackdrop(GameObject& root) {
    root.AddComponent<ui::CanvasGroup>();
    Dimmer(root, 1);
}

} // namespace

void RegisterStartScreens() {
    Scenes::Register("IntroScene", BuildIntroScene);
    RegisterTemplate("Loading/IntroBg", BuildFirstLoadingScreen);
    RegisterTemplate("Loading/LoadingPrefab", BuildLoadingScreen);
    RegisterTemplate("Loading/PopupBg", BuildPopupBackdrop);
}

} // namespace fc::content
