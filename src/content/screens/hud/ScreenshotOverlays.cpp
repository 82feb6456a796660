/*
 * Builds two overlays: the controls for taking a picture, and the window that shows it with the
 * choice to discard, share or save. Each builder puts a CanvasGroup and its overlay component on
 * the root, then stores the widgets that change in that component.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/hud/HudScreens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/MakeScreenshot.h"
#include "game/hud/ShareScreenshot.h"

// What lies over the 3D view in screenshot mode. The HUD handles the buttons.
namespace fc::content {
namespace {

using namespace kit;
using hud::GlassButton;

void BuildMakeScreenshot(GameObject& root) {
    root.AddComponent<ui::CanvasGroup>();
    auto& overlay = root.AddComponent<MakeScreenshot>();
    const Node screen = Node(root).Fill();
    // The player frames the picture by turning the camera, as when driving.
    HotSpot(screen, "MoveCameraButton").Fill();

    const Node top = Row(screen, kGapSmall).Named("Framing").At(kTopLeft, {kScreenMargin, kScreenMargin});
    GlassButton(top, "BackButton", "arrow-left", kTouchSize, "Escape");
    const Node camera = GlassButton(top, "CameraButton", "camera-switch", kTouchSize);
    // Offsets count inwards from the corner, so -8 lets the badge stick out over the button's
    // edge.
    overlay.cameraNumberText = Badge(camera, "1").Named("CameraNumber").At(kTopRight, {-8, -8}).Get<ui::Text>();

    const Node shutter = IconButton(screen, "TakeScreenshot", "camera-iris", Style::Primary, 132).Radius(ui::kRound);
    shutter.At(kMidRight, {kScreenMargin + 20, 0}).Border(kWhite, 6).Glow(kAccent.WithAlpha(0.4f), kGap);
    shutter.Keys({"Return"});
    // Called last, when the buttons that declare keys are already under `screen`.
    hud::BindKeys(screen);
}

void BuildShareScreenshot(GameObject& root) {
    root.AddComponent<ui::CanvasGroup>();
    auto& overlay = root.AddComponent<ShareScreenshot>();
    const Node screen = Node(root).Fill();
    Dimmer(screen, 0.8f);
    const Node window = Panel(screen, "Window").Size(1240, kAuto).At(kCenter).AsColumn(kGap).Pad(kGapLarge);
    overlay.titleText = Heading(window, "", kTitle).Get<ui::Text>();
    const Node photo = Photo(window, {}, kRadius).Named("Picture").Height(600);
    // Contain shows the whole picture at its own proportions, leaving bars where the shapes differ
    // instead of cropping it.
    photo.Get<ui::Image>().fit = ui::Image::Fit::Contain;
    overlay.displayImage = photo.Get<ui::Image>();
    const Node buttons = Row(window, kGap).Named("Buttons");
    // Adds a button to the row and returns its caption, which is what the overlay stores. The
    // order of the calls below is the order in the row.
    const auto button = [&](std::string name, Style style, std::string_view icon) -> Ref<ui::Text> {
        return Button(buttons, std::move(name), "", style, icon).Flex().Find("Caption").Get<ui::Text>();
    };
    overlay.discardButtonText = button("DiscardButton", Style::Danger, "delete");
    overlay.shareButtonText = button("ShareButton", Style::Secondary, "share-variant");
    overlay.saveButtontext = button("SaveButton", Style::Primary, "content-save");
}

} // namespace

void RegisterScreenshotOverlays() {
    RegisterTemplate("Interfaces/MakeScreenshot", BuildMakeScreenshot);
    RegisterTemplate("Interfaces/ShareScreenshot", BuildShareScreenshot);
}

} // namespace fc::content
