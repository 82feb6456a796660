#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace fc {

/// Makes its object pulse to draw the eye.
class HighlightButton : public Component {
public:
    float duration = 0.75f; ///< Seconds of one pulse.
    Vec3 strength{1};       ///< What the first swing adds to the scale.
    int vibrato = 10;       ///< Swings a second.
    float elasticity = 1;   ///< How far the swings go below the resting scale, 0 to 1.

    void Play();
    /// Leaves the object at its resting scale.
    void Stop();

private:
    Tween scaleTween;
};

} // namespace fc
