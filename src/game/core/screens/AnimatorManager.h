#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"

#include <string_view>

namespace fc {

/// Announces the end of the animation states that screens, popups and the loader wait for. The event does not say
/// whose animator it came from.
class AnimatorManager {
public:
    // The triggers and states that the animators of screens and popups must have.
    static constexpr std::string_view kShowTrigger = "Show";
    static constexpr std::string_view kShowState = "ShowInterfaceAnimation";
    static constexpr std::string_view kHideTrigger = "Hide";
    static constexpr std::string_view kHideState = "HideInterfaceAnimation";
    static constexpr std::string_view kOpenState = "StartAnimation";
    static constexpr std::string_view kCloseTrigger = "EndAnimation";
    static constexpr std::string_view kCloseState = "EndAnimation";

    /// Carries the name of the state that was left.
    static inline Event<std::string_view> onDoneAnimation;

    static void TriggerDoneAnimationEvent(std::string_view state) { onDoneAnimation.Raise(state); }
    /// The `onExit` of every state that is to be announced.
    static void OnStateExit(Animator&, const AnimatorStateInfo& state) { TriggerDoneAnimationEvent(state.name); }
};

} // namespace fc
