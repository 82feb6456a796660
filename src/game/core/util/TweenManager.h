#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Enum.h"

namespace fc {

/// "To" ends at the given values, "From" starts at them and ends where the object is now.
FC_ENUM(MoveTween, MoveTo, ScaleTo, MoveFrom, ScaleFrom, RotateTo, RotateFrom, RotateBy);
/// Of the alpha of the object's canvas group.
FC_ENUM(FadeTween, FadeTo, FadeFrom);

/// A tween's length: seconds, or a speed in units (or degrees) a second over the way that it goes.
struct TweenPace {
    float amount = 0;
    bool isSpeed = false;
};

/// The tweens of screens and popups. They run while the game is paused, and end with their object.
class TweenManager {
public:
    /// Hands `onUpdate` the value every frame; the last one is exactly `to`. Times are in seconds.
    static Tween ValueTo(GameObject& target, float from, float to, float time, std::function<void(float)> onUpdate);
    static Tween ValueTo(GameObject& target, Vec3 from, Vec3 to, float time, std::function<void(Vec3)> onUpdate);

    /// `value` is a position, a scale or Euler angles. Interface objects can only be moved locally.
    static Tween MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, float time, Ease easeType,
                           bool isLocal, std::function<void()> onComplete = {}, float delay = 0);
    /// The same, timed by `pace`; `onComplete` is handed `completeValue`.
    static Tween MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, TweenPace pace, Ease easeType,
                           bool isLocal, std::function<void(float)> onComplete, float completeValue, float delay = 0);
    /// Fades the object's canvas group, which it is given if it has none. A fade tells nobody when it ends.
    static Tween MakeTween(FadeTween tweenType, GameObject& objToTween, float alpha, float time, Ease easeType,
                           float delay = 0);

    /// For a tween that has nothing else to do at its end.
    static void OnCompleteTween();
};

} // namespace fc
