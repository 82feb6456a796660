/*
 * Packs a view and its lighting into the block of values that shaders read, and holds the GLSL
 * text that declares the same block. The constructor fills in camera, ambient, sky and fog, and
 * SetLightMap adds the light map's window separately. The GLSL functions rely on how the
 * constructor prepares its values, above all those of the fog.
 */
#include "engine/render/pipeline/ViewUniforms.h"

#include "engine/core/Time.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/pipeline/LightMapWindow.h"
#include "engine/render/pipeline/Lighting.h"

namespace fc {
namespace {

Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

// Mat3 drops the translation from the view matrix, so positions must have the eye subtracted
// before they meet viewProjection. Mean plus tilt gives the sky's ambient light and mean minus
// tilt the ground's: 1.0 and 0.2 become 0.6 and 0.4.
ViewUniforms::ViewUniforms(const View& view, const Lighting& lighting)
    : viewProjection(view.Projection() * Mat4{Mat3{view.toView}}), eyeAndTime(view.eye, Time::Now()),
      ambientMeanAndExposure((lighting.ambientSky + lighting.ambientGround) / 2.0f, lighting.atmosphere.exposure),
      ambientTilt((lighting.ambientSky - lighting.ambientGround) / 2.0f, 0), towardsSkySun(lighting.mainSun.towards, 0),
      sunGlow(ToVec4(lighting.sky.sunGlow)), zenith(ToVec4(lighting.sky.zenith)), horizon(ToVec4(lighting.sky.horizon)),
      ground(ToVec4(lighting.sky.ground)), fog(0, 0, 1, 0), texels(1.0f / Vec2{view.width, view.height}, 0, 0) {
    const Atmosphere& air = lighting.atmosphere;
    if (air.fog && air.fogOpacity > 0 && view.orthographicSize <= 0) {
        // At fogEnd the depth in FogAt is 1, and 1 / (1 + (1 - o) / o) is just the opacity o: 0.8
        // gives 0.25 here and 1 / 1.25 = 0.8 there. An opacity of 1 would make this term 0 and
        // FogAt 0 / 0 before the fog's start, hence the limit.
        const float opacity = std::min(air.fogOpacity, 0.99f);
        fog = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 1.0f), (1 - opacity) / opacity, 0};
    }
}

void ViewUniforms::SetLightMap(const LightMapWindow& window) {
    // A wall reads the map this far in front of itself, clear of its own building's blurred outline.
    constexpr float kLookOutTexels = 1.9f;
    lightMap = {1 / window.SpanMetres(), kLookOutTexels * window.TexelMetres(), 1 / Square(window.RadiusMetres()), 0};
}

// In std140 a vec3 and the float after it share 16 bytes, which is why ViewUniforms joins such
// pairs in one Vec4. A field added or moved here must be changed there too.
const char* const kViewGlsl = R"(
layout(std140) uniform ViewBlock {
    mat4 uViewProjection;
    mat4 uToShadowMap;
    vec3 uEye;
    float uTime;
    vec3 uAmbientMean;
    float uExposure;
    vec4 uAmbientTilt;
    vec4 uTowardsSkySun, uSunGlow, uZenith, uHorizon, uGround;
    vec4 uFog;
    vec4 uLightMap;
    vec4 uTexels;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// From linear light to the screen: a slight toe, a long shoulder.
vec3 Tone(vec3 light) {
    vec3 x = light * uExposure;
    vec3 curve = 1.6 * x * x;
    return sqrt((curve + 0.85 * x) / (curve + 0.75 * x + 1.0));
}

// The functions below work in screen colours, so that a sky looks just as it was picked.
vec3 SunGlow(vec3 direction) {
    float near = Saturate(dot(direction, uTowardsSkySun.xyz) * 0.5 + 0.5);
    near *= near;
    near *= near;
    return uSunGlow.rgb * (near * near);
}

vec3 SkyGradient(float height) {
    float low = 1.0 - Saturate(height);
    float lowSquared = low * low;
    return mix(uZenith.rgb, uHorizon.rgb, lowSquared * lowSquared);
}

float FogAt(float range) {
    float depth = max(range - uFog.x, 0.0) * uFog.y;
    return depth / (depth + uFog.z);
}
)";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen without a vertex buffer.
const char* const kCoveringVertexGlsl = R"(
out vec2 vScreen;
void main() {
    vScreen = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vScreen * 2.0 - 1.0, 1.0, 1.0);
}
)";

} // namespace fc
