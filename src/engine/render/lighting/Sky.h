#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>

namespace fc {

class Material;

/// A gradient sky. Its colours appear on screen as given.
struct Sky {
    Color zenith{0.20f, 0.46f, 0.88f, 1};
    Color horizon{0.74f, 0.86f, 0.96f, 1};
    Color ground{0.33f, 0.34f, 0.36f, 1};  ///< What reflections show below the horizon.
    Color sunColor{1, 0.96f, 0.86f, 1};    ///< Of the disc, which stands where the main directional light comes from.
    float sunSizeDegrees = 2;              ///< Radius of the sun or moon; 0 for none.
    Color sunGlow{0.30f, 0.26f, 0.16f, 1}; ///< Added to the sky and the fog round the sun.
    float cloudCover = 0.4f;               ///< 0 clear .. 1 overcast.
    Color cloudLight{1, 1, 1, 1};
    Color cloudShade{0.74f, 0.80f, 0.90f, 1};
    float stars = 0; ///< Brightness, 0..1.

    std::shared_ptr<Material> ToMaterial(std::string name = "Sky") const;
    static Sky FromMaterial(const Material& material);
};

} // namespace fc
