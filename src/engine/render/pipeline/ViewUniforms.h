#pragma once

#include "engine/core/Math.h"

namespace fc {

class LightMapWindow;
struct Lighting;
struct View;

/// What every shader of one view shares; it matches the uniform block of kViewGlsl field for field.
struct ViewUniforms {
    ViewUniforms(const View& view, const Lighting& lighting);
    void SetLightMap(const LightMapWindow& window);

    Mat4 viewProjection; ///< From positions relative to the eye, which keeps them precise far from the origin.
    Mat4 toShadowMap{1};
    Vec4 eyeAndTime;
    Vec4 ambientMeanAndExposure, ambientTilt;
    Vec4 towardsSkySun, sunGlow, zenith, horizon, ground;
    Vec4 fog;      ///< Start, the inverse of its length, and a constant that fixes its thickness.
    Vec4 lightMap; ///< The inverse of its span, how far walls look out, the inverse square of its radius.
    Vec4 texels;   ///< The inverse of the view's size; the shadow map's texel in uv and in metres.
};

/// The uniform block, and functions for sky, fog and tone curve.
extern const char* const kViewGlsl;
/// A vertex shader for DrawCoveringTriangle: vScreen runs 0..1, and the depth is the farthest.
extern const char* const kCoveringVertexGlsl;

} // namespace fc
