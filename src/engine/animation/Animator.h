#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace fc {

/// Plays a state machine on its object while it is enabled. Deactivating the object returns it to the first state and
/// clears its parameters.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller(std::move(controller)) {}

    /// A trigger stays set until a transition uses it. Parameters need no declaring, and start at 0 or false.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Goes to the state now, from its start.
    void Play(std::string_view stateName, float blendSeconds = 0);
    /// Goes to the state now, at a fraction of its length.
    void PlayAt(std::string_view stateName, float progress);
    /// Empty before the first frame.
    std::string_view StateName() const { return current.state ? current.state->name : std::string_view{}; }
    /// Seconds in the state, not wrapped.
    float StateTime() const { return current.time; }

    /// The root motion of the last frame, as in AnimationSample.
    Vec3 RootVelocity() const { return rootVelocity; }
    float RootTurnRate() const { return rootTurnRate; }

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const AnimatorController> controller;
    /// Their local poses when the animator first runs are the rest pose.
    std::vector<Ref<GameObject>> bones;
    /// Runs while the game is paused.
    bool unscaledTime = false;
    /// Moves the object by the root motion. A dynamic body takes RootVelocity as its velocity instead.
    bool applyRootMotion = false;
    float speed = 1;

    Event<const std::string&> onEvent;
    /// After the bones are posed: the moment for inverse kinematics.
    Event<> onPosed;

private:
    class Player;

    struct Playback {
        const AnimatorState* state = nullptr;
        float time = 0;
    };

    void Advance(float seconds);
    void ApplyRootMotion(float seconds);
    void Step(Playback& playback, float seconds) const;
    void RaiseEvents(float fromTime);
    void TakeTransition();
    void Enter(const AnimatorState& state, float blendSeconds);
    AnimationSample Sample(const Playback& playback, std::vector<BonePose>& into);
    void ApplyPose();

    std::map<std::string, float, std::less<>> parameters;
    Playback current, fading;
    float blendLength = 0, blendTime = 0;
    std::vector<BonePose> restPose, pose, fadingPose;
    Vec3 rootVelocity;
    float rootTurnRate = 0;
    bool listed = false;
};

} // namespace fc
