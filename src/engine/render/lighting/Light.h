#pragma once

#include "engine/core/Color.h"
#include "engine/render/Listed.h"
#include "engine/scene/Layers.h"

namespace fc {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

/// Shines along its object's z axis.
///
/// Each layer is lit by the brightest directional light whose mask holds it; the brightest of those that light every
/// layer places the sun in the sky. Real-time shadows are drawn while any directional light asks for them. Each draw
/// takes the two or four nearest point and spot lights, at a cost for each pixel: pools of street light belong in the
/// LightMap.
class Light : public Listed<Light> {
public:
    Light() = default;
    explicit Light(LightType kind, Color lightColor = {}, float strength = 1)
        : type(kind), color(lightColor), intensity(strength) {}

    LightType type = LightType::Directional;
    Color color;
    /// 1 is full sunlight.
    float intensity = 1;
    float range = 10;     ///< Metres at which a point or spot light has faded out.
    float spotAngle = 60; ///< The whole cone, in degrees.
    LightShadows shadows = LightShadows::None;
    LayerMask cullingMask = kAllLayers;
};

} // namespace fc
