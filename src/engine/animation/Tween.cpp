/*
 * Runs tweens from a shared list, once a frame in the Animation phase. A handle and the list share
 * one State, so a tween goes on when its handle is dropped. Seek does the work: it applies the
 * value for a time, passes that time on to the steps of a sequence, and completes at the end. A
 * tween put in a sequence leaves the list and is driven by its parent alone.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Fault.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {

struct Tween::State {
    struct Step {
        float startSeconds;
        std::shared_ptr<State> tween;
    };

    bool IsPlaying() const { return !ended && owner.IsAlive(); }
    // An endless tween counts as one pass here, which is the room it gets in a sequence.
    float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    float ProgressAt(float time, bool finished) const {
        const float played = finished || seconds <= 0 ? static_cast<float>(std::max(loops, 1)) : time / seconds;
        // The ceiling makes an exact boundary the end of a pass, not the start of the next. With
        // one-second passes, 1.0 gives progress 1, while 1.25 is in cycle 1 and gives 0.25, or
        // 0.75 in Yoyo. Two finished Yoyo passes end at 0.
        const float cycle = std::max(std::ceil(played) - 1, 0.0f);
        const bool backwards = loopMode == LoopMode::Yoyo && static_cast<int>(cycle) % 2 == 1;
        return Eased(ease, backwards ? 1 - (played - cycle) : played - cycle);
    }

    void Seek(float time, bool toEnd) {
        if (!IsPlaying() || (time < delay && !toEnd))
            return;
        const bool finished = toEnd || (loops >= 0 && time >= Length());
        if (apply)
            Guarded([&] { apply(ProgressAt(time - delay, finished)); });
        // A step that has not started gets a negative time and returns at once. When the sequence
        // finishes, steps still playing are forced to their end. IsPlaying is asked again because
        // a callback may kill the tween or destroy its owner.
        for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i)
            steps[i].tween->Seek(time - delay - steps[i].startSeconds, finished);
        if (!finished || !IsPlaying())
            return;
        // Set before the callback, so that a Complete from inside it does nothing.
        ended = true;
        if (onComplete)
            Guarded(std::exchange(onComplete, {}));
    }

    Lifetime owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float seconds = 0, delay = 0, elapsed = 0, lastStartSeconds = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false, inSequence = false, ended = false;
};

class Tween::Player : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Animation)
            return;
        // The count is fixed first, so tweens begun by a callback wait for the next frame.
        // Indexing allows for the vector growing meanwhile.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            State& tween = *tweens[i];
            if (!tween.inSequence)
                tween.Seek(tween.elapsed += tween.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(), false);
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->inSequence || !tween->IsPlaying(); });
    }

    std::vector<std::shared_ptr<State>> tweens;
};

Tween Tween::Progress(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.Edit().owner = owner.GetLifetime();
    tween.state->seconds = seconds;
    tween.state->apply = std::move(apply);
    Global<Player>().tweens.push_back(tween.state);
    return tween;
}

// The object is held by reference, which relies on its being the owner too: Seek calls nothing
// once the owner is gone.
Tween Tween::LocalMove(GameObject& object, Vec3 to, float seconds) {
    const auto read = [&object] { return object.LocalPosition(); };
    return To(object, read, std::bind_front(&GameObject::SetLocalPosition, &object), to, seconds);
}

Tween Tween::LocalRotate(GameObject& object, Quat to, float seconds) {
    const auto read = [&object] { return object.LocalRotation(); };
    return To(object, read, std::bind_front(&GameObject::SetLocalRotation, &object), to, seconds);
}

Tween Tween::Scale(GameObject& object, Vec3 to, float seconds) {
    const auto read = [&object] { return object.LocalScale(); };
    return To(object, read, std::bind_front(&GameObject::SetLocalScale, &object), to, seconds);
}

Tween Tween::Sequence(const Tracked& owner) {
    return Progress(owner, 0, {});
}

Tween& Tween::Insert(float startSeconds, const Tween& child) {
    if (!child.state)
        return *this;
    child.state->inSequence = true;
    Edit().steps.push_back({startSeconds, child.state});
    state->lastStartSeconds = startSeconds;
    // The child's length is read only now, so a later change to its delay or loops would not move
    // what follows. After tweens of 1 and 2 seconds, joining one of 0.5 starts it at 1 and leaves
    // the length at 3.
    state->seconds = std::max(state->seconds, startSeconds + child.state->Length());
    return *this;
}

Tween& Tween::Append(const Tween& next) {
    return Insert(Edit().seconds, next);
}

Tween& Tween::Join(const Tween& other) {
    return Insert(Edit().lastStartSeconds, other);
}

Tween& Tween::AppendInterval(float seconds) {
    // Leaves lastStartSeconds alone, so a Join after an interval still starts with the last tween.
    Edit().seconds += seconds;
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    Tween call;
    // The step needs a living owner to count as playing, so it borrows the sequence's. It has no
    // length and completes as soon as it is reached.
    call.Edit().owner = Edit().owner;
    return Append(call.OnComplete(std::move(callback)));
}

Tween& Tween::SetEase(Ease ease) {
    Edit().ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Edit().delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    Edit().unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
    Edit().loops = count;
    state->loopMode = mode;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Edit().onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() {
    if (state)
        state->ended = true;
}

void Tween::Complete() {
    // The completion may overwrite this handle.
    if (const std::shared_ptr<State> held = state)
        held->Seek(0, true);
}

void Tween::KillAll(const Tracked& owner) {
    // Only marks them, since this may be called from a callback while Run is going through the
    // list.
    for (const auto& tween : Global<Player>().tweens)
        tween->ended |= tween->owner == owner.GetLifetime();
}

Tween::State& Tween::Edit() {
    if (!state)
        state = std::make_shared<State>();
    return *state;
}

} // namespace fc
