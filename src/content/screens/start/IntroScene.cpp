/*
 * Builds the intro's canvas and the animation that plays on it. The animator rests in "Waiting",
 * with the intro transparent over black, until the "Start" trigger moves it to "Intro". There Pose
 * works out every position and the opacity from the time alone, and the event at the end of the
 * state fires "LoadNewScene".
 */
#include "content/screens/start/IntroScene.h"

#include "content/screens/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/IntroPopup.h"

namespace fc::content {
namespace {

using namespace kit;

constexpr float kArrivalSeconds = 0.7f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kIntroSeconds = 2;
constexpr float kRunUp = 1500;
constexpr float kBandDriftPerSecond = 40;

void Pose(AnimationSample& sample) {
    const Node intro = sample.animator.Owner();
    const float time = sample.time;
    // The product of two ramps: up during the first 0.3 seconds, down between 1.7 and 2. The
    // second has its edges swapped, which makes it fall.
    intro.Get<ui::CanvasGroup>().alpha =
        SmoothStep(0, kFadeSeconds, time) * SmoothStep(kIntroSeconds, kIntroSeconds - kFadeSeconds, time);

    GameObject& logo = intro.Find("Logo").Object();
    // OutBack overshoots, so the logo comes from 1500 units to the left, runs a little past its
    // place and settles back.
    logo.SetLocalPosition({(Eased(Ease::OutBack, time / kArrivalSeconds) - 1) * kRunUp, 0, 0});
    logo.SetLocalScale(Vec3{Lerp(0.95f, 1.02f, sample.progress)});

    // Falls from 1500 to -28 at 0.7 seconds, then drifts on by 40 a second. The bands use it with
    // opposite signs, so they enter from opposite sides and keep moving apart from each other's
    // direction.
    const float slide = (1 - Eased(Ease::OutCubic, time / kArrivalSeconds)) * kRunUp - time * kBandDriftPerSecond;
    intro.Find("UpperBand").Object().SetLocalPosition({-slide, 0, 0});
    intro.Find("LowerBand").Object().SetLocalPosition({slide, 0, 0});
}

} // namespace

void BuildIntroScene() {
    GameObject& canvas = GameObject::Create("IntroCanvas");
    canvas.AddComponent<ui::Canvas>();
    Shape(canvas, kBlack, 0);

    const Node intro = Shape(canvas, kWhite, 0).Named("Intro").Shade({Color::Hex(0x16214D), Color::Hex(0x3B2A6B)});
    intro.Add<ui::CanvasGroup>().alpha = 0;
    // Pose finds the bands by these names.
    Chequer(intro, 80).Named("UpperBand").Width(2000).At(kTopLeft, {-160, 70});
    Chequer(intro, 80).Named("LowerBand").Width(2000).At(kBottomRight, {840, 110}).Pivot(kCenter).Rotated(180);
    Logo(intro, 1200);

    AnimatorController controller;
    controller.states = {
        {.name = "Waiting"},
        {.name = "Intro", .length = kIntroSeconds, .sample = Pose, .events = {{kIntroSeconds, "LoadNewScene"}}}};
    controller.transitions = {{.from = "Waiting", .to = "Intro", .trigger = "Start"}};
    intro.Add<Animator>(std::make_shared<const AnimatorController>(std::move(controller))).unscaledTime = true;
    intro.Add<IntroPopup>();
}

} // namespace fc::content
