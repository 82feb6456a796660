/*
 * Builds the tweens of the interface on top of the engine's `Tween`. A move, turn or scale is
 * reduced to a getter and a setter for one property of the object, and a single progress callback
 * blends that property from its start to its end. The overload that takes a pace works out a time
 * and hands over to the one that takes seconds. Fades work on the alpha of a canvas group instead.
 */
#include "game/core/util/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace fc {
namespace {

/// One of an object's three-number properties.
struct Property {
    Vec3 (GameObject::*get)() const;
    void (GameObject::*set)(Vec3);
};

// Scale has only a local form, so `isLocal` makes no difference to it. An unknown type is logged
// and then treated as a position.
Property PropertyOf(MoveTween type, bool isLocal) {
    switch (type) {
        case MoveTween::ScaleTo:
        case MoveTween::ScaleFrom: return {&GameObject::LocalScale, &GameObject::SetLocalScale};
        case MoveTween::RotateTo:
        case MoveTween::RotateFrom:
        case MoveTween::RotateBy:
            return isLocal ? Property{&GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles}
                           : Property{&GameObject::EulerAngles, &GameObject::SetEulerAngles};
        case MoveTween::MoveTo:
        case MoveTween::MoveFrom: break;
        default: Log::Error("tweenType {} does not exist", EnumName(type));
    }
    return isLocal ? Property{&GameObject::LocalPosition, &GameObject::SetLocalPosition}
                   : Property{&GameObject::Position, &GameObject::SetPosition};
}

/// Where a tween that begins at `start` ends. Turns to given angles take the shorter way.
Vec3 EndValue(MoveTween type, Vec3 start, Vec3 value) {
    if (type == MoveTween::RotateBy)
        return start + value;
    // From 350 to 10 degrees the difference is 20, so the end is 370 and the turn doesn't run back
    // through 340 degrees.
    if (type == MoveTween::RotateTo || type == MoveTween::RotateFrom)
        return start + Vec3{DeltaAngle(start.x, value.x), DeltaAngle(start.y, value.y), DeltaAngle(start.z, value.z)};
    return value;
}

} // namespace

Tween TweenManager::ValueTo(GameObject& target, float from, float to, float time, std::function<void(float)> onUpdate) {
    return Tween::Value(target, from, to, time, std::move(onUpdate)).SetUnscaled();
}

Tween TweenManager::ValueTo(GameObject& target, Vec3 from, Vec3 to, float time, std::function<void(Vec3)> onUpdate) {
    return Tween::Value(target, from, to, time, std::move(onUpdate)).SetUnscaled();
}

Tween TweenManager::MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, TweenPace pace, Ease easeType,
                              bool isLocal, std::function<void(float)> onComplete, float completeValue, float delay) {
    float time = pace.amount;
    if (pace.isSpeed) {
        const Vec3 now = (objToTween.*PropertyOf(tweenType, isLocal).get)();
        // The way is measured from the object's state at this call, before a "From" tween moves
        // it. It is equally long in both directions, so "To" and "From" share the sum: 300 units
        // at 600 a second take 0.5 seconds.
        const float way = glm::length(EndValue(tweenType, now, value) - now);
        // A speed of zero or less gives a time of 0 instead of a division by zero.
        time = pace.amount > 0 ? way / pace.amount : 0;
    }
    // Stays empty if `onComplete` is empty. Wrapped in the lambda it would look like a set
    // callback, and calling it would throw.
    std::function<void()> complete;
    if (onComplete)
        complete = [onComplete = std::move(onComplete), completeValue] { onComplete(completeValue); };
    return MakeTween(tweenType, objToTween, value, time, easeType, isLocal, std::move(complete), delay);
}

Tween TweenManager::MakeTween(FadeTween tweenType, GameObject& objToTween, float alpha, float time, Ease easeType,
                              float delay) {
    ui::CanvasGroup& group = objToTween.GetOrAddComponent<ui::CanvasGroup>();
    float to = alpha;
    // Swaps the two ends: with alpha 0 on a group at 1, the group drops to 0 at once and `to`
    // becomes 1.
    if (tweenType == FadeTween::FadeFrom)
        group.alpha = std::exchange(to, group.alpha);
    else if (tweenType != FadeTween::FadeTo)
        Log::Error("tweenType {} does not exist", EnumName(tweenType));
    return Tween::Field(group, group.alpha, to, time).SetEase(easeType).SetDelay(delay).SetUnscaled();
}

void TweenManager::OnCompleteTween() {
    Log::Info("Tween Complete");
}

Tween TweenManager::MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, float time, Ease easeType,
                              bool isLocal, std::function<void()> onComplete, float delay) {
    const Property property = PropertyOf(tweenType, isLocal);
    // Puts the object at the given value now, even if a delay follows, and keeps its former value
    // as the end. `MoveFrom` with x = 500 on an object at 0 jumps to 500 and travels back to 0.
    if (tweenType == MoveTween::MoveFrom || tweenType == MoveTween::ScaleFrom || tweenType == MoveTween::RotateFrom)
        (objToTween.*property.set)(std::exchange(value, (objToTween.*property.get)()));

    // The start is read at the first step, not here, so that a change made to the object before
    // then counts. It is then kept: `RotateBy` adds to it, and reading it anew at each step would
    // pile up the turns.
    auto apply = [=, &objToTween, start = std::optional<Vec3>()](float progress) mutable {
        if (!start)
            start = (objToTween.*property.get)();
        (objToTween.*property.set)(glm::mix(*start, EndValue(tweenType, *start, value), progress));
    };
    Tween tween = Tween::Progress(objToTween, time, apply).SetEase(easeType).SetDelay(delay).SetUnscaled();
    if (onComplete)
        tween.OnComplete(std::move(onComplete));
    return tween;
}

} // namespace fc
