#pragma once

#include "engine/render/gl/Gl.h"

#include <cstdint>

namespace fc {

/// The one shader of all meshes, compiled with just the features that a draw needs: a software rasteriser runs every
/// instruction for every pixel, whatever a branch says.
struct SurfaceShader {
    using Features = std::uint32_t;
    enum Feature : Features {
        kDepthOnly = 1 << 0,
        kUnlit = 1 << 1,
        kManyPoses = 1 << 2, ///< Bones or instances.
        kMainTexture = 1 << 3,
        kMainArray = 1 << 4,
        kGlowTexture = 1 << 5,
        kGlowArray = 1 << 6,
        kCutout = 1 << 7,
        kBlended = 1 << 8,
        kSunMap = 1 << 9,
        kLampMap = 1 << 10,
        kShadow = 1 << 11,
        kSoftShadow = 1 << 12,
        kGloss = 1 << 13,
        kCubeMap = 1 << 14,
        kDirt = 1 << 15,
        kWet = 1 << 16,
        kMirror = 1 << 17,
        kTwoLamps = 1 << 18,
        kFourLamps = 1 << 19,
    };
    static constexpr int kMaxPoses = 32;

    explicit SurfaceShader(Features features);

    gl::Program program;
    GLint poses, skinned, color, surface, options, towardsSun, sunLight, lamps, uvOffset;
};

/// Ties the program to the view's uniform block and its samplers to their units, and leaves it in use.
void ConnectToView(const gl::Program& program);

} // namespace fc
