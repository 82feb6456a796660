/*
 * Assembles the driving HUD from the pieces declared in HudParts.h and registers it with its
 * overlays and popups. BuildInGameInterface adds the animator and the InGameInterface component to
 * the root, then passes that component to each builder, which fills in its own fields. Everything
 * visible hangs below one "Dashboard" node, whose CanvasGroup the show and hide states fade. Key
 * binding comes last because it works on the finished tree.
 */
#include "content/screens/hud/HudScreens.h"

#include "content/screens/hud/HudParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/hud/InGameInterface.h"

namespace fc::content {
namespace hud {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;

/// Fades the dashboard, not the whole screen: the screenshot overlays lie over it inside the same root.
AnimatorState FadeDashboard(std::string_view name, float from, float to, float seconds) {
    // The sampler outlives this call, so it captures the numbers by value.
    return {
        .name = std::string(name),
        .length = seconds,
        .sample =
            [=](AnimationSample& sample) {
                GameObject& root = sample.animator.Owner();
                root.SetLocalPosition({});
                GameObject* dashboard = root.FindChild("Dashboard");
                // Without a dashboard there is nothing to fade, and the sample ends after
                // resetting the root's position.
                if (!dashboard)
                    return;
                // OutCubic does most of the change early: halfway through hiding, at 0.1 of 0.2
                // seconds, the eased value is 0.875 and alpha is down to 0.125.
                const float alpha = Lerp(from, to, Eased(Ease::OutCubic, sample.time / seconds));
                auto& group = dashboard->Require<ui::CanvasGroup>();
                group.alpha = alpha;
                // Hidden, it must neither take presses nor keys.
                group.interactable = group.blocksPointer = to > from || alpha > 0.5f;
            },
        .onExit = AnimatorManager::OnStateExit,
    };
}

void AddHudTransitions(GameObject& root) {
    using Names = AnimatorManager;
    root.GetOrAddComponent<ui::CanvasGroup>();
    // Show passes on to Idle at its end, and Idle samples nothing, so the dashboard keeps its last
    // alpha. Hide has no such follow-up.
    AnimatorController controller{
        {{.name = "Idle"},
         FadeDashboard(Names::kShowState, 0, 1, kShowSeconds),
         FadeDashboard(Names::kHideState, 1, 0, kHideSeconds)},
        {{.from = "", .to = std::string(Names::kShowState), .trigger = std::string(Names::kShowTrigger)},
         {.from = "", .to = std::string(Names::kHideState), .trigger = std::string(Names::kHideTrigger)},
         {.from = std::string(Names::kShowState), .to = "Idle", .atEnd = true}}};
    // Unscaled time lets the fades run at their normal speed even while the game's time is slowed
    // or stopped.
    root.AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(controller))).unscaledTime = true;
}

void BuildInGameInterface(GameObject& root) {
    AddHudTransitions(root);
    auto& hud = root.AddComponent<InGameInterface>();
    const Node screen = Node(root).Fill();
    const Node dashboard = Group(screen, "Dashboard").Fill();
    // Starts transparent, so the dashboard is not seen before the show state raises its alpha.
    dashboard.Add<ui::CanvasGroup>().alpha = 0;

    // Behind everything: drags turn the camera, pinches zoom it, a double tap resets it.
    HotSpot(dashboard, "MoveCameraButton").Fill();
    BuildDrivingControls(dashboard, hud);

    const Node left = Column(dashboard, kGapSmall).Named("TopLeft").At(kTopLeft, {kScreenMargin, kScreenMargin});
    left.Align(kTopLeft);
    BuildMinimap(left, hud);
    BuildMissionPanel(left, hud);

    const Node topRight = Row(dashboard, kGapSmall).Named("TopRight").At(kTopRight, {kScreenMargin, kScreenMargin});
    const Node money = PriceTag(topRight, Currency::Money).Named("Money").Height(kTouchSize - 12);
    hud.moneyAmount = money.Find("Amount").Get<ui::Text>();
    const Node camera = GlassButton(topRight, "CameraButton", "camera-switch", kTouchSize);
    hud.cameraNumberText = Badge(camera, "1").Named("CameraNumber").At(kTopRight, {-8, -8}).Get<ui::Text>();
    GlassButton(topRight, "PauseButton", "pause", kTouchSize, "Escape").Keys({"P"});
    // Beside the column of switches, which starts just below the top row.
    hud.adShowingInText =
        Label(dashboard, "", kStrong)
            .Named("AdNotice")
            .Size(520, 44)
            .At(kTopRight, {kScreenMargin + kTouchSize + kGapSmall, kScreenMargin + kTouchSize + kGapSmall})
            .Align(kMidRight)
            .Shadow()
            .Get<ui::Text>();

    // The seven switches need 7 * 72 + 6 * 8 = 552 of the 610 given here; an eighth would take 632
    // and no longer fit.
    BuildSwitches(Group(dashboard, "SwitchColumn").Size(kTouchSize, 610).At(kMidRight, {kScreenMargin, 104}), hud);

    const Node bottom = Row(dashboard, kGapSmall).Named("BottomCentre").At(kBottom, {0, kGapSmall});
    // Aligned at the bottom, the dials and the drive lever stand on one line though their heights
    // may differ.
    bottom.Align(kBottom);
    BuildDials(bottom, hud);
    BuildDriveLever(bottom, hud);

    BuildMessageBoxes(dashboard, hud);
    BuildChat(dashboard, hud);
    BindKeys(screen);
}

} // namespace
} // namespace hud

void RegisterHudScreens() {
    RegisterTemplate("Interfaces/InGameInterface", hud::BuildInGameInterface);
    RegisterScreenshotOverlays();
    RegisterInGamePopups();
    RegisterRidePopups();
    RegisterStationPopups();
    RegisterRideResultPopup();
}

} // namespace fc::content
