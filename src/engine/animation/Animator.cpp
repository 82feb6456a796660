/*
 * Advances the animators once a frame, in the Animation phase. The clock moves on, the current
 * state and the one fading out are sampled and blended onto the bones, and then come root motion,
 * events and at most one transition. A transition taken there first shows in the next frame's
 * pose. Play and the transitions both go through Enter, where current and fading change hands.
 */
#include "engine/animation/Animator.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace fc {

class Animator::Player : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Animation)
            return;
        // Indexed because a callback in Advance may enable another animator, which appends to this
        // vector. Dead entries are erased after the loop, so that no index shifts.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            Animator* animator = animators[i];
            if (!animator || !animator->IsActiveAndEnabled() || !animator->controller)
                continue;
            const float seconds = animator->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            Guarded([&] { animator->Advance(seconds * animator->speed); });
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    }

    std::vector<Ref<Animator>> animators;
};

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters.find(name); found != parameters.end())
        found->second = value;
    else
        parameters.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    // A disabled animator stays in the list and is skipped there, so enabling it again must not
    // add it twice.
    if (!std::exchange(listed, true))
        Global<Player>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    // Disabling the component alone keeps the state and parameters, and it resumes where it
    // stopped. After a reset there is no current state, so the next Advance enters the first one.
    if (Owner().IsActiveInHierarchy())
        return;
    current = fading = {};
    parameters.clear();
    rootVelocity = {};
    rootTurnRate = 0;
}

void Animator::Play(std::string_view stateName, float blendSeconds) {
    if (controller)
        for (const AnimatorState& state : controller->states)
            if (state.name == stateName)
                return Enter(state, blendSeconds);
    ThrowFault(Owner().Name() + " has no animation state " + std::string(stateName));
}

void Animator::PlayAt(std::string_view stateName, float progress) {
    Play(stateName);
    current.time = progress * current.state->length;
}

void Animator::Enter(const AnimatorState& state, float blendSeconds) {
    // Replaced before the callbacks run, so they already see the new state as current. Only one
    // fade is kept: a state still fading from an earlier blend is dropped. The new state's onEnter
    // runs before the old one's onExit.
    const Playback left = std::exchange(current, {&state, 0});
    fading = blendSeconds > 0 ? left : Playback{};
    blendLength = blendSeconds;
    blendTime = 0;
    if (state.onEnter)
        state.onEnter(*this);
    if (left.state && left.state->onExit)
        left.state->onExit(*this, {left.state->name});
}

void Animator::Advance(float seconds) {
    if (!current.state)
        Enter(controller->states.at(0), 0);
    const float before = current.time;
    Step(current, seconds);
    Step(fading, seconds);
    if ((blendTime += seconds) >= blendLength)
        fading = {};

    // The pose comes before the transition, so that a clip always shows its last frame.
    ApplyPose();
    if (applyRootMotion)
        ApplyRootMotion(seconds);
    onPosed.Raise();
    RaiseEvents(before);
    TakeTransition();
}

void Animator::ApplyRootMotion(float seconds) {
    GameObject& object = Owner();
    const Vec3 velocity = object.TransformDirection(rootVelocity);
    const Quat turned = AngleAxis(rootTurnRate * seconds, kUp) * object.Rotation();
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (body && !body->IsKinematic() && body->IsActiveAndEnabled()) {
        // The body keeps what gravity and the ground make of its fall, and goes where the animation walks.
        body->SetVelocity({velocity.x, body->Velocity().y + velocity.y, velocity.z});
        object.SetRotation(turned);
        return;
    }
    object.SetPose(object.Position() + velocity * seconds, turned);
}

void Animator::Step(Playback& playback, float seconds) const {
    if (playback.state)
        playback.time += playback.state->speed ? seconds * playback.state->speed(*this) : seconds;
}

void Animator::RaiseEvents(float fromTime) {
    if (!current.state)
        return;
    const AnimatorState& state = *current.state;
    const float toTime = current.time;
    for (const AnimationEvent& event : state.events) {
        float due = event.time;
        // Finds the first pass due at or after fromTime. With a length of 2, an event at 0.5 and a
        // frame from 2.4 to 2.6, ceil(0.95) is 1 and the event is due at 2.5.
        if (state.loop && state.length > 0)
            due += std::ceil((fromTime - event.time) / state.length) * state.length;
        // Leaves out toTime, where the next frame begins, so an event on the boundary is not
        // raised twice. IsAlive is asked again for each event because a listener may destroy the
        // animator.
        if (fromTime <= due && due < toTime && IsAlive())
            onEvent.Raise(event.name);
    }
}

void Animator::TakeTransition() {
    if (!IsActiveAndEnabled() || !current.state)
        return;
    const AnimatorState& state = *current.state;
    for (const AnimatorTransition& transition : controller->transitions) {
        const bool leavesHere = transition.from.empty() ? transition.to != state.name : transition.from == state.name;
        // Time is not wrapped, so in a looping state atEnd holds from the end of the first pass
        // onwards.
        if (!leavesHere || (transition.atEnd && current.time < state.length) ||
            (!transition.trigger.empty() && !GetBool(transition.trigger)) ||
            (transition.condition && !transition.condition(*this)))
            continue;
        ResetTrigger(transition.trigger);
        return Play(transition.to, transition.blendSeconds);
    }
}

AnimationSample Animator::Sample(const Playback& playback, std::vector<BonePose>& into) {
    into = restPose;
    AnimationSample sample{*this, 0, 1, into};
    const AnimatorState* state = playback.state;
    // A state without a length is sampled at time 0 and progress 1. With a length of 2, a time of
    // 5 becomes 1 in a loop (progress 0.5) and 2 otherwise (progress 1).
    if (state && state->length > 0) {
        sample.time = state->loop ? Repeat(playback.time, state->length) : Clamp(playback.time, 0, state->length);
        sample.progress = sample.time / state->length;
    }
    if (state && state->sample)
        state->sample(sample);
    return sample;
}

void Animator::ApplyPose() {
    // Must come before any pose is written. Bones added later are captured on the first frame that
    // finds them.
    for (std::size_t i = restPose.size(); i < bones.size(); ++i)
        restPose.push_back({bones[i]->LocalPosition(), bones[i]->LocalRotation()});

    const AnimationSample old = Sample(fading, fadingPose);
    const AnimationSample now = Sample(current, pose);
    // With no fading state, the old sample is just the rest pose without motion, and a weight of 1
    // keeps it out.
    const float weight = fading.state ? SmoothStep(0, blendLength, blendTime) : 1;
    rootVelocity = Lerp(old.velocity, now.velocity, weight);
    rootTurnRate = Lerp(old.turnRate, now.turnRate, weight);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (weight < 1)
            pose[i] = {Lerp(fadingPose[i].position, pose[i].position, weight),
                       Lerp(fadingPose[i].rotation, pose[i].rotation, weight)};
        if (GameObject* bone = bones[i]) {
            bone->SetLocalPosition(pose[i].position);
            bone->SetLocalRotation(pose[i].rotation);
        }
    }
}

} // namespace fc
