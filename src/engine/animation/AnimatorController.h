#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace fc {

class Animator;

/// A bone's pose relative to its parent.
struct BonePose {
    Vec3 position;
    Quat rotation;
};

/// What a state is given, and fills in, each frame. Clips are functions of time, not lists of keys.
struct AnimationSample {
    Animator& animator;
    /// Seconds into the clip, and the same as a fraction of its length. Both wrap in a loop and stop at the end
    /// otherwise.
    float time, progress;
    /// One for each of Animator::bones, at rest to begin with.
    std::span<BonePose> pose;
    /// Root motion: metres a second in the object's own space, and degrees a second to the right.
    Vec3 velocity = {};
    float turnRate = 0;
};

struct AnimatorStateInfo {
    std::string name;

    bool IsName(std::string_view wanted) const { return name == wanted; }
};

struct AnimationEvent {
    /// Seconds into the clip.
    float time;
    /// Raised through Animator::onEvent.
    std::string name;
};

struct AnimatorState {
    std::string name;
    /// Seconds.
    float length = 0;
    bool loop = false;
    /// Writes the sample, which is blended in a transition, or sets things directly, as an interface animation does.
    std::function<void(AnimationSample&)> sample = {};
    /// The playback rate, if it is not 1.
    std::function<float(const Animator&)> speed = {};
    std::vector<AnimationEvent> events = {};
    std::function<void(Animator&)> onEnter = {};
    /// When a transition away from the state begins.
    std::function<void(Animator&, const AnimatorStateInfo&)> onExit = {};
};

/// Taken when everything that it names holds. The first such transition wins, and at most one is taken a frame.
struct AnimatorTransition {
    /// Empty for any state but the target.
    std::string from;
    std::string to;
    /// Must be set, and is cleared by the transition.
    std::string trigger = {};
    std::function<bool(const Animator&)> condition = {};
    /// The clip must have played to its end.
    bool atEnd = false;
    float blendSeconds = 0;
};

/// A state machine, which many animators may share. It starts in its first state.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions = {};
};

} // namespace fc
