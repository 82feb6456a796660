#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Enum.h"

namespace fc {

/// "To" ends at the given values, "From" starts at them and ends where the object is now.
FC_ENUM(MoveTween, MoveTo, ScaleTo, MoveFrom, ScaleFrom, RotateTo, RotateFrom, RotateBy);

/// The tweens of screens and popups. They run while the game is paused, and end with their object.
class TweenManager {
public:
    /// Hands `onUpdate` the value every frame; the last one is exactly `to`. Times are in seconds.
    static Tween ValueTo(GameObject& target, float from, float to, float time, std::function<void(float)> onUpdate);

    /// `value` is a position, a scale or Euler angles. Interface objects can only be moved locally.
    static Tween MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, float time, Ease easeType,
                           bool isLocal, std::function<void()> onComplete = {}, float delay = 0);
};

} // namespace fc
