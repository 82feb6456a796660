#pragma once

namespace fc {

/// Which unit each of the scene's samplers reads.
enum TextureUnit : int {
    kMainUnit,
    kGlowUnit,
    kDirtUnit,
    kCubeUnit,
    kSunMapUnit,
    kLampMapUnit,
    kShadowUnit,
    kMirrorUnit,
    kNoiseUnit,
};

} // namespace fc
