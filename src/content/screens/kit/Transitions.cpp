/*
 * Builds the animator controllers that fade and scale the root of a screen or popup. Motion makes
 * a state that moves the root between two poses, OnTrigger and RestAfter link the states, and
 * AddAnimator installs the result beside the CanvasGroup that the states write to. Each moving
 * state reports its exit to AnimatorManager, so the length of a state also decides when that
 * report comes.
 */
#include "content/screens/kit/Transitions.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/AnimatorManager.h"

namespace fc::content::kit {
namespace {

// One end of a motion. Halfway from kScreenAway to kInPlace the alpha is 0.5 and the scale 1.025.
struct Pose {
    float alpha;
    float scale;
};

constexpr Pose kInPlace{1, 1};
// Screens zoom out from larger than the window, so that their edges never show.
constexpr Pose kScreenAway{0, 1.05f};
constexpr Pose kPopupAway{0, 0.88f};

constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.16f;
constexpr float kOpenSeconds = 0.28f;
/// A closed popup takes its backdrop with it, so it lingers unseen until that has all but faded.
constexpr float kCloseSeconds = 0.42f;

AnimatorState Motion(std::string_view name, Pose from, Pose to, Ease ease, float moveSeconds, float stateSeconds) {
    return {
        .name = std::string(name),
        .length = stateSeconds,
        .sample =
            [=](AnimationSample& sample) {
                const float eased = Eased(ease, sample.time / moveSeconds);
                GameObject& root = sample.animator.Owner();
                root.SetLocalPosition({});
                // Not clamped, so the overshoot of OutBack carries an opening popup briefly past
                // full size.
                root.SetLocalScale(Vec3{from.scale + (to.scale - from.scale) * eased});
                root.Require<ui::CanvasGroup>().alpha = Lerp(from.alpha, to.alpha, eased);
            },
        .onExit = AnimatorManager::OnStateExit,
    };
}

AnimatorTransition OnTrigger(std::string_view trigger, std::string_view state) {
    return {.from = "", .to = std::string(state), .trigger = std::string(trigger)};
}

// Leaving for Idle when the state's time is up is also what runs that state's onExit.
AnimatorTransition RestAfter(std::string_view state) {
    return {.from = std::string(state), .to = "Idle", .atEnd = true};
}

void AddAnimator(GameObject& root, AnimatorController controller) {
    // The samplers require this component, so it has to be there before the first sample.
    root.GetOrAddComponent<ui::CanvasGroup>();
    root.AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(controller))).unscaledTime = true;
}

} // namespace

void AddScreenTransitions(GameObject& root) {
    using Names = AnimatorManager;
    AddAnimator(root,
                {{{.name = "Idle"},
                  Motion(Names::kShowState, kScreenAway, kInPlace, Ease::OutCubic, kShowSeconds, kShowSeconds),
                  Motion(Names::kHideState, kInPlace, kScreenAway, Ease::InQuad, kHideSeconds, kHideSeconds)},
                 {OnTrigger(Names::kShowTrigger, Names::kShowState), OnTrigger(Names::kHideTrigger, Names::kHideState),
                  RestAfter(Names::kShowState), RestAfter(Names::kHideState)}});
}

void AddPopupTransitions(GameObject& root) {
    using Names = AnimatorManager;
    // No transition leads to the open state, unlike the show state of a screen, which has a
    // trigger. It is listed first here, where a screen lists Idle.
    AddAnimator(root, {{Motion(Names::kOpenState, kPopupAway, kInPlace, Ease::OutBack, kOpenSeconds, kOpenSeconds),
                        {.name = "Idle"},
                        Motion(Names::kCloseState, kInPlace, kPopupAway, Ease::InQuad, kHideSeconds, kCloseSeconds)},
                       {OnTrigger(Names::kCloseTrigger, Names::kCloseState), RestAfter(Names::kOpenState),
                        RestAfter(Names::kCloseState)}});
}

} // namespace fc::content::kit
