/*
 * Builds the GLSL program for one set of surface features and connects it to the data that all
 * views share. Heading turns the feature bits into defines, which pick the branches of the common
 * vertex and fragment text, so a variant pays only for what it uses. The constructor compiles that
 * text and looks up the locations of the per-draw uniforms once; ConnectToView then ties the view
 * block and the samplers to fixed slots. Positions run through the shaders relative to the eye,
 * and `uEye` is added back where a world position is needed.
 */
#include "engine/render/pipeline/SurfaceShader.h"

#include "engine/render/pipeline/TextureUnits.h"
#include "engine/render/pipeline/ViewUniforms.h"

namespace fc {
namespace {

/// In the order of SurfaceShader::Feature's bits.
constexpr const char* kFeatureNames[] = {
    "DEPTH_ONLY", "UNLIT",   "MANY_POSES", "MAIN_TEXTURE", "MAIN_ARRAY", "GLOW_TEXTURE", "GLOW_ARRAY",
    "CUTOUT",     "BLENDED", "SUN_MAP",    "LAMP_MAP",     "SHADOW",     "SOFT_SHADOW",  "GLOSS",
    "CUBE_MAP",   "DIRT",    "WET",        "MIRROR",       "TWO_LAMPS",  "FOUR_LAMPS",
};

// A sampler's name stands for the same unit in every variant, whether it is declared as a plain
// texture or as an array, so a texture can stay bound while programs change.
constexpr std::pair<const char*, TextureUnit> kSamplers[] = {
    {"uMain", kMainUnit},        {"uGlow", kGlowUnit},     {"uDirt", kDirtUnit},
    {"uCube", kCubeUnit},        {"uSunMap", kSunMapUnit}, {"uLampMap", kLampMapUnit},
    {"uShadowMap", kShadowUnit}, {"uMirror", kMirrorUnit}, {"uNoise", kNoiseUnit},
};

// The linker drops the varyings that a variant does not read.
constexpr const char* kShared = R"(
uniform vec4 uColor;
uniform vec4 uSurface; // Gloss, emission, glow strength, reflection strength.
VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec3 vColor;
VARYING float vAlpha;
VARYING float vGloss;
VARYING float vEmission;
VARYING vec2 vUv;
VARYING float vLayer;
VARYING vec3 vShadow;
VARYING vec3 vDirt;
VARYING vec2 vLightUv;
)";

// With MANY_POSES the array holds 96 / 3 = 32 poses, chosen by the vertex's bone when skinned and
// by instance otherwise; a draw must not go beyond that. Multiplying a vector by `rows` from the
// left takes its dot product with each of the three rows. The w of `aSurface` decides how far
// `uColor` tints a vertex and also how much dirt it takes. The shadow lookup is pushed 1.8 texels
// out along the normal, about 7 cm for texels of 3.9 cm, so that a surface does not shadow itself.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;
layout(location = 5) in vec2 aBoneAndLayer;
uniform vec4 uPoses[MANY_POSES == 1 ? 96 : 3]; // Three rows each, from the mesh to the eye.
uniform bool uSkinned;
uniform vec2 uUvOffset;

void main() {
#if MANY_POSES
    int pose = 3 * (uSkinned ? int(aBoneAndLayer.x) : gl_InstanceID);
#else
    const int pose = 0;
#endif
    mat3x4 rows = mat3x4(uPoses[pose], uPoses[pose + 1], uPoses[pose + 2]);
    vFromEye = vec4(aPosition, 1.0) * rows;
    vNormal = vec4(aNormal.xyz, 0.0) * rows;
    gl_Position = uViewProjection * vec4(vFromEye, 1.0);

    vec4 color = aColor * mix(vec4(1.0), uColor, aSurface.w);
    vColor = color.rgb;
    vAlpha = color.a;
    vGloss = aSurface.x + uSurface.x;
    vEmission = 8.0 * (aSurface.y * aSurface.y + aSurface.z * aSurface.z * uSurface.z) + uSurface.y;
    vUv = aUv + uUvOffset;
    vLayer = aBoneAndLayer.y;
#if SHADOW
    vShadow = (uToShadowMap * vec4(vFromEye + normalize(vNormal) * (1.8 * uTexels.w), 1.0)).xyz;
#endif
#if SUN_MAP || LAMP_MAP
    // Linear across a flat face, so the fragments need not work it out; the light map is blurred beyond telling the
    // difference on a curved one.
    vLightUv = (vFromEye.xz + uEye.xz + normalize(vNormal).xz * uLightMap.y) * uLightMap.x;
#endif
    vDirt = vec3(0.4 * vec2(aPosition.z + 0.8 * aPosition.x, 0.6 * aPosition.x - aPosition.y), aSurface.w);
}
)";

// When both are set, an array wins over a plain texture. Without either, the fallbacks are
// neutral: a white, opaque main texel leaves the vertex colour as it is, and a zero glow texel
// adds neither light nor gloss. Shade and main can therefore call MainTexel and GlowTexel in every
// variant.
constexpr const char* kFragmentInputs = R"(
uniform vec4 uOptions;    // Metallic, fog, coverage (0 when additive), wetness.
uniform vec4 uTowardsSun; // Its w is what the normal of a back face is multiplied by.
uniform vec4 uSunLight;   // Its w is the strength of ripples.
uniform sampler2D uDirt, uSunMap, uLampMap, uMirror, uNoise;
uniform samplerCube uCube;
uniform sampler2DShadow uShadowMap;
out vec4 oColor;

#if MAIN_ARRAY
uniform sampler2DArray uMain;
vec4 MainTexel() { return texture(uMain, vec3(vUv, vLayer)); }
#elif MAIN_TEXTURE
uniform sampler2D uMain;
vec4 MainTexel() { return texture(uMain, vUv); }
#else
vec4 MainTexel() { return vec4(1.0); }
#endif

#if GLOW_ARRAY
uniform sampler2DArray uGlow;
vec4 GlowTexel() { return texture(uGlow, vec3(vUv, vLayer)); }
#elif GLOW_TEXTURE
uniform sampler2D uGlow;
vec4 GlowTexel() { return texture(uGlow, vUv); }
#else
vec4 GlowTexel() { return vec4(0.0); }
#endif
)";

// Baked light starts as full sun, open sky and no lamps, and returns to that at the map's rim. The
// sun map's red is the square root of a height: 0.5 means 50 m, and a point is fully lit from
// about 0.9 m above it. The shadow map fades to lit over the outer seventh of its half-width, so
// its border does not show. A lamp's light reaches exactly zero where `share` is 1; at half that
// distance `share` is 0.25 and the falloff 0.32. FOUR_LAMPS needs TWO_LAMPS as well, which
// declares LampLight and the array.
constexpr const char* kFragmentLight = R"(
struct Baked {
    float sun;
    float openness;
    vec3 lamps;
};

// `side` is what the normal was multiplied by: -1 turns a back face's look-out point round to its own side.
Baked ReadLightMap(vec3 world, vec3 normal, float side) {
    Baked baked = Baked(1.0, 1.0, vec3(0.0));
#if SUN_MAP || LAMP_MAP
    vec2 uv = vLightUv + normal.xz * ((1.0 - side) * uLightMap.y * uLightMap.x);
    float valid = Saturate(6.0 - 6.0 * dot(vFromEye.xz, vFromEye.xz) * uLightMap.z);
    float openness;
#if LAMP_MAP
    vec4 lamps = texture(uLampMap, uv);
    float below = Saturate(1.15 - world.y * 0.085);
    baked.lamps = lamps.rgb * lamps.rgb * (9.0 * valid * min(below * below, 1.0) * (0.7 + 0.3 * normal.y));
    openness = lamps.a;
#endif
#if SUN_MAP
    vec4 sun = texture(uSunMap, uv);
    float above = Saturate((world.y - 200.0 * sun.r * sun.r - 0.3) * 1.8);
    baked.sun = mix(sun.g, 1.0, max(above, 1.0 - valid));
    openness = sun.b;
#endif
    baked.openness = mix(1.0, openness, valid * Saturate(1.0 - world.y * 0.2));
#endif
    return baked;
}

float ReadShadowMap() {
#if SHADOW
#if SOFT_SHADOW
    // Two filtered reads, about a texel to either side, soften the edge over some three texels. A second pair turned a
    // quarter cost as much again in software, and the difference does not show.
    vec3 a = vec3(0.9, 0.35, 0.0) * uTexels.z;
    float lit = 0.5 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a));
#else
    float lit = texture(uShadowMap, vShadow);
#endif
    vec3 off = abs(vShadow - 0.5);
    return max(lit, Saturate(max(off.x, max(off.y, off.z)) * 14.0 - 6.0));
#else
    return 1.0;
#endif
}

#if TWO_LAMPS
uniform vec4 uLamps[FOUR_LAMPS == 1 ? 16 : 8];

vec3 LampLight(vec4 placeAndReach, vec4 lightAndGrazing, vec4 axisAndFlatness, vec4 cone, vec3 normal) {
    vec3 ray = vFromEye - placeAndReach.xyz;
    float rangeSquared = dot(ray, ray) + 1e-4;
    float share = rangeSquared * placeAndReach.w;
    float fade = Saturate(1.0 - share);
    float facing = Saturate(-dot(ray, normal) * inversesqrt(rangeSquared) * lightAndGrazing.w);
    ray.y *= axisAndFlatness.w;
    float inCone = Saturate(dot(ray, axisAndFlatness.xyz) * inversesqrt(dot(ray, ray) + 1e-4) * cone.x + cone.y);
    return lightAndGrazing.rgb * (fade * fade / (1.0 + 3.0 * share) * facing * inCone * inCone);
}
#define LAMP(i) LampLight(uLamps[4 * i], uLamps[4 * i + 1], uLamps[4 * i + 2], uLamps[4 * i + 3], normal)
#endif

vec3 Lamps(vec3 normal) {
#if FOUR_LAMPS
    return LAMP(0) + LAMP(1) + LAMP(2) + LAMP(3);
#elif TWO_LAMPS
    return LAMP(0) + LAMP(1);
#else
    return vec3(0.0);
#endif
}

// In linear light. White in a picture stands for something far brighter than white.
vec3 Surroundings(vec3 direction) {
#if CUBE_MAP
    vec3 seen = texture(uCube, direction).rgb;
#else
    // Clouds pale the sky, and the ground is hazy towards the horizon.
    vec3 above = mix(SkyGradient(direction.y), uHorizon.ggg, 0.3);
    vec3 below = mix(uGround.rgb, uHorizon.ggg, 0.35 * Saturate(1.0 + direction.y * 1.5));
    vec3 seen = mix(below, above, Saturate(direction.y * 14.0 + 0.5));
#endif
    seen *= seen;
    float white = min(seen.r, min(seen.g, seen.b));
    return seen * (1.15 + 3.0 * white * white * white * white);
}
)";

// Colours are squared into linear light, summed, and brought back by Tone. Taking the smaller of
// baked sun and shadow map keeps a shadow found in both from darkening twice. MIRROR needs WET,
// which declares `wet`; that is full up to 1/3 m above height zero and gone at 0.5 m. The output
// is multiplied by alpha, so a reflection is first divided by it and stays strong on clear glass.
// For additive surfaces `uOptions.z` is 0, which blackens the haze and writes no coverage. On
// solid surfaces the texel's alpha says how much the vertex colour tints it.
constexpr const char* kFragmentMain = R"(
vec3 Shade(vec3 color, vec3 direction, inout float alpha) {
    vec3 world = vFromEye + uEye;
    float side = gl_FrontFacing ? 1.0 : uTowardsSun.w;
    vec3 normal = vNormal * (inversesqrt(dot(vNormal, vNormal) + 1e-12) * side);
    vec4 glow = GlowTexel();
    float gloss = Saturate(vGloss + glow.a);
#if DIRT
    vec4 dirt = texture(uDirt, vDirt.xy);
    float soiled = Saturate(dirt.a * (1.6 - 1.0 * min(world.y, 1.3))) * vDirt.z;
    color = mix(color, dirt.rgb, soiled);
    gloss *= 1.0 - soiled;
#endif
    vec3 albedo = color * color;
#if WET
    float wet = uOptions.w * Saturate(normal.y * 10.0 - 9.0) * Saturate(3.0 - world.y * 6.0);
    albedo *= 1.0 - 0.45 * wet;
#endif

    Baked baked = ReadLightMap(world, normal, side);
    float facing = dot(normal, uTowardsSun.xyz);
    vec3 sunLight = uSunLight.rgb * min(baked.sun, ReadShadowMap());
    // The sky is brighter on the sun's side, which keeps shaded walls apart.
    vec3 ambient = (uAmbientMean + uAmbientTilt.rgb * normal.y) * (baked.openness * (1.0 + 0.2 * facing));
    vec3 light = albedo * (ambient + sunLight * Saturate(facing) + baked.lamps + Lamps(normal));

    float headOn = -dot(direction, normal);
    vec3 mirrored = direction + 2.0 * headOn * normal;
    float grazing = 1.0 - abs(headOn);
    grazing *= grazing * grazing;
#if GLOSS
    vec3 surroundings = Surroundings(mirrored) + baked.lamps * (0.5 * Saturate(mirrored.y));
    light = mix(light, albedo * surroundings * 0.9 + light * 0.25, uOptions.x);
    float glint = Saturate(dot(mirrored, uTowardsSun.xyz));
    glint = 1.0 / (1.0 + (1.0 - glint) * (20.0 + 110.0 * gloss));
    float share = min(gloss * uSurface.w * (0.45 + 1.7 * grazing), 0.85) * (1.0 - uOptions.x * 0.6);
    alpha = mix(alpha, 1.0, share);
    // Paint tints what it reflects, or yellow would pale to beige under a blue sky.
    vec3 lacquer = 1.0 - 0.85 * (max(color.r, max(color.g, color.b)) - color);
    light = mix(light, surroundings * lacquer * lacquer, share / max(alpha, 0.01));
    light += sunLight * (glint * glint * gloss * gloss * 2.5 * Saturate(facing * 8.0));
#endif
    vec3 seen = Tone(light + albedo * vEmission + glow.rgb * glow.rgb * (1.7 * uSurface.z));

#if MIRROR
    vec4 noise = texture(uNoise, world.xz * 0.06);
    float puddle = Saturate(noise.r * 6.0 - 2.6);
    vec2 ripple = (noise.ba - 0.5) * vec2(0.006, 0.05) * (uSunLight.w * (1.0 - 0.75 * puddle));
    vec3 reflection = texture(uMirror, gl_FragCoord.xy * uTexels.xy + ripple).rgb;
    seen = mix(seen, max(reflection, seen * 0.5), wet * (0.3 + 0.5 * grazing) * (0.7 + 0.45 * puddle));
#elif WET
    seen = mix(seen, max(SkyGradient(mirrored.y), seen * 0.7), wet * (0.05 + 0.4 * grazing));
#endif
    return seen;
}

void main() {
    vec4 texel = MainTexel();
#if CUTOUT
    if (texel.a < 0.5)
        discard;
#endif
#if !DEPTH_ONLY
    float alpha = BLENDED == 1 ? texel.a * vAlpha : 1.0;
    float range = length(vFromEye);
    vec3 direction = vFromEye / range;
#if UNLIT
    vec3 seen = texel.rgb * vColor;
#elif BLENDED || CUTOUT
    vec3 seen = Shade(texel.rgb * vColor, direction, alpha);
#else
    vec3 seen = Shade(texel.rgb * mix(vec3(1.0), vColor, Saturate((texel.a - 0.15) / 0.85)), direction, alpha);
#endif
    vec3 haze = (uHorizon.rgb + SunGlow(direction)) * uOptions.z;
    oColor = vec4(mix(seen, haze, FogAt(range) * uOptions.y), uOptions.z) * alpha;
#endif
}
)";

// Both stages get the same text except for `varying`, "out" or "in", so their interfaces cannot
// drift apart.
std::string Heading(SurfaceShader::Features features, const char* varying) {
    std::string text = std::string("#define VARYING ") + varying + "\n";
    // Every name is defined, as 0 if need be, since the shaders also use them as values, as in
    // `BLENDED == 1`.
    for (const char* name : kFeatureNames) {
        // The lowest bit goes with the first name: features of 5 set DEPTH_ONLY and MANY_POSES to
        // 1 and the rest to 0.
        text += std::string("#define ") + name + (features & 1 ? " 1\n" : " 0\n");
        features >>= 1;
    }
    // The shared declarations use VARYING, so they have to follow the defines.
    return text + kViewGlsl + kShared;
}

} // namespace

// The locations are read from the linked program, so `program` has to be initialised before them.
// Uniforms that a variant does not use have no location in GL.
SurfaceShader::SurfaceShader(Features features)
    : program(Heading(features, "out") + kVertex,
              Heading(features, "in") + kFragmentInputs + kFragmentLight + kFragmentMain),
      poses(program.Uniform("uPoses")), skinned(program.Uniform("uSkinned")), color(program.Uniform("uColor")),
      surface(program.Uniform("uSurface")), options(program.Uniform("uOptions")),
      towardsSun(program.Uniform("uTowardsSun")), sunLight(program.Uniform("uSunLight")),
      lamps(program.Uniform("uLamps")), uvOffset(program.Uniform("uUvOffset")) {
    ConnectToView(program);
}

// Also serves programs with other shaders, such as the sky's, provided that they contain the view
// block. The program is left in use.
void ConnectToView(const gl::Program& program) {
    // glUniform1i writes to the program in use, so this has to come before the loop.
    program.Use();
    // From here on the program reads the view's uniforms from whichever buffer is bound to uniform
    // binding point 0, so changing view needs no write to each program.
    glUniformBlockBinding(program.Id(), glGetUniformBlockIndex(program.Id(), "ViewBlock"), 0);
    // Few programs have all of these samplers; GL ignores a write to location -1, which is what an
    // absent name gets.
    for (const auto& [name, unit] : kSamplers)
        glUniform1i(program.Uniform(name), unit);
}

} // namespace fc
