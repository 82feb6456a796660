#include "game/core/util/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

/// One of an object's three-number properties.
struct Property {
    Vec3 (GameObject::*get)() const;
    void (GameObject::*set)(Vec3);
};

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
    if (type == MoveTween::RotateTo || type == MoveTween::RotateFrom)
        return start + Vec3{DeltaAngle(start.x, value.x), DeltaAngle(start.y, value.y), DeltaAngle(start.z, value.z)};
    return value;
}

} // namespace

Tween TweenManager::ValueTo(GameObject& target, float from, float to, float time, std::function<void(float)> onUpdate) {
    return Tween::Value(target, from, to, time, std::move(onUpdate)).SetUnscaled();
}

Tween TweenManager::MakeTween(MoveTween tweenType, GameObject& objToTween, Vec3 value, float time, Ease easeType,
                              bool isLocal, std::function<void()> onComplete, float delay) {
    const Property property = PropertyOf(tweenType, isLocal);
    if (tweenType == MoveTween::MoveFrom || tweenType == MoveTween::ScaleFrom || tweenType == MoveTween::RotateFrom)
        (objToTween.*property.set)(std::exchange(value, (objToTween.*property.get)()));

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
