/*
 * Plays an endless pulse on the object's scale as a damped sine wave, and puts the scale back to 1
 * when stopped.
 */
#include "game/core/widgets/HighlightButton.h"

#include "engine/scene/GameObject.h"

namespace fc {

void HighlightButton::Play() {
    // A second call starts over from the resting scale and leaves no older tween writing to it.
    scaleTween.Kill();
    Owner().SetLocalScale(Vec3{1});
    scaleTween = Tween::Progress(*this, duration, [this](float progress) {
        const float swings = std::max(static_cast<float>(vibrato) * duration, 2.0f);
        // Half a sine wave is one swing, 7.5 of them by default. The factor `1 - progress` lets
        // them die away, so the scale is 1 at both ends and the back-and-forth loops join without
        // a jump.
        const float swing = std::sin(progress * swings * kPi) * (1 - progress);
        Owner().SetLocalScale(Vec3{1} + strength * (swing < 0 ? swing * elasticity : swing));
    });
    scaleTween.SetLoops(-1, LoopMode::Yoyo);
}

void HighlightButton::Stop() {
    // Without a running pulse the scale is left as it is.
    if (!scaleTween.IsPlaying())
        return;
    scaleTween.Kill();
    Owner().SetLocalScale(Vec3{1});
}

} // namespace fc
