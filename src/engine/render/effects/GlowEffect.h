#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Beside a Camera, while enabled: the brightest parts of the picture bleed into their surroundings.
/// It costs a pass over the whole view, so it suits the showroom; in the streets use Halo.
class GlowEffect : public Component {
public:
    float threshold = 0.85f; ///< Brightness on screen, 0..1.
    float intensity = 0.5f;
};

} // namespace fc
