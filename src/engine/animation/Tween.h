#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace fc {

class GameObject;

enum class LoopMode { Restart, Yoyo };

/// A handle to a value that changes over time. The tween starts by itself, runs whether or not the handle is kept, and
/// ends with its owner. Unless told otherwise it is linear and runs on scaled time. An empty or ended handle does
/// nothing.
class Tween {
public:
    Tween() = default;

    /// `apply` gets the eased progress every frame, and exactly 1 at the end.
    static Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply);
    /// For floats, vectors, colours and rotations. The last value is exactly `to`.
    template <class T, class Apply>
    static Tween Value(const Tracked& owner, T from, T to, float seconds, Apply apply) {
        return Progress(owner, seconds, [=](float t) { apply(t == 1 ? to : Mix(from, to, t)); });
    }
    /// From what `read` gives when the tween begins, after any delay.
    template <class T, class Read, class Apply>
    static Tween To(const Tracked& owner, Read read, Apply apply, T to, float seconds) {
        return Progress(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from)
                from = read();
            apply(t == 1 ? to : Mix(*from, to, t));
        });
    }
    /// A field of the owner: `Tween::Field(image, image.color, red, 0.2f)`.
    template <class T>
    static Tween Field(const Tracked& owner, T& field, std::type_identity_t<T> to, float seconds) {
        return To(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }
    static Tween LocalMove(GameObject& object, Vec3 to, float seconds);
    static Tween LocalRotate(GameObject& object, Quat to, float seconds);
    static Tween Scale(GameObject& object, Vec3 to, float seconds);

    /// Plays other tweens in order, once, on its own clock. Set a tween up before adding it.
    static Tween Sequence(const Tracked& owner);
    Tween& Append(const Tween& next);
    /// Starts together with the tween that was appended last.
    Tween& Join(const Tween& other);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Runs while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// A negative count never ends.
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    Tween& OnComplete(std::function<void()> callback);

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill();
    /// Jumps to the end and completes.
    void Complete();
    static void KillAll(const Tracked& owner);

private:
    struct State;
    class Player;

    /// Unclamped, so that an ease can overshoot.
    template <class T>
    static T Mix(T from, T to, float t) {
        if constexpr (std::same_as<T, Color>)
            return Lerp(from, to, t);
        else if constexpr (std::same_as<T, Quat>)
            return glm::slerp(from, to, t);
        else
            return from + (to - from) * t;
    }

    Tween& Insert(float startSeconds, const Tween& child);
    State& Edit();

    std::shared_ptr<State> state;
};

} // namespace fc
