#pragma once

#include "engine/render/Listed.h"
#include "engine/scene/Layers.h"

namespace fc {

/// Draws the scene mirrored in the plane through its object, whose y axis is the plane's normal, for the WetRoad
/// materials of its casters. One is used at a time.
class PlanarReflection : public Listed<PlanarReflection> {
public:
    /// How far the mirrored scene reaches, in metres; 0 switches the reflection off.
    float farClip = 90;
    /// Its size as a share of the view's.
    float resolution = 0.3f;
    LayerMask cullingMask = kAllLayers;
};

/// While enabled, the WetRoad materials of its object's renderer show the reflection.
class PlanarReflectionCaster : public Listed<PlanarReflectionCaster> {
public:
    struct MaterialSettings {
        bool castReflection = true;
        bool castDepth = false; ///< Kept for callers; mirrored things do not fade with their height.
        float blur = 1;         ///< How strongly ripples smear the reflection.
    };

    Ref<PlanarReflection> source;
    /// One for each material; where one is missing the defaults hold.
    std::vector<MaterialSettings> materials;
};

} // namespace fc
