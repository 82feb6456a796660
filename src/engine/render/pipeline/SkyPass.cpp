#include "engine/render/pipeline/SkyPass.h"

#include "engine/render/lighting/Sky.h"
#include "engine/render/pipeline/GpuMesh.h"
#include "engine/render/pipeline/SurfaceShader.h"
#include "engine/render/pipeline/TextureUnits.h"
#include "engine/render/pipeline/View.h"
#include "engine/render/pipeline/ViewUniforms.h"
#include "engine/render/texture/Noise.h"

namespace fc {
namespace {

constexpr int kNoiseSize = 256;

// The direction is linear across the screen, so the corners give it and the rasteriser interpolates it for nothing.
constexpr const char* kVertex = R"(
uniform mat3 uToDirection;
uniform vec2 uCorners[5];
out vec3 vDirection;
void main() {
    vec2 corner = uCorners[gl_VertexID];
    vDirection = uToDirection * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
uniform vec4 uSun;        // Colour, and the square of its radius.
uniform vec4 uCloudLight; // Colour, and the density at which clouds begin.
uniform vec4 uCloudShade; // Colour, and the brightness of stars.
uniform sampler2D uNoise;
in vec3 vDirection;
out vec4 oColor;

#if STARS
float Stars(vec3 direction) {
    vec2 place = direction.xz / (1.0 + abs(direction.y)) * 110.0;
    vec2 cell = floor(place);
    vec3 dice = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    dice += dot(dice, dice.yxz + 33.33);
    dice = fract((dice.xxy + dice.yzz) * dice.zyx);
    vec2 off = place - cell - 0.2 - 0.6 * dice.xy;
    float size = Saturate(dice.z * 4.0 - 3.0);
    return Saturate(1.0 - dot(off, off) * 55.0) * size * size * Saturate(direction.y * 5.0);
}
#endif

void main() {
    vec3 direction = normalize(vDirection);
    vec3 glow = SunGlow(direction);
    vec3 color = SkyGradient(direction.y) + glow;
#if STARS
    color += Stars(direction) * uCloudShade.w;
#endif

    vec3 fromSun = direction - uTowardsSkySun.xyz;
    float radii = dot(fromSun, fromSun) / uSun.w;
    float disc = Saturate(7.0 - 7.0 * radii) + 0.6 / (1.0 + 0.35 * radii);
    color = mix(color, uSun.rgb, Saturate(disc) * Saturate(direction.y * 60.0));

    vec2 uv = direction.xz / (max(direction.y, 0.0) + 0.22) * 0.27 + uTime * vec2(0.0009, 0.0004);
    vec2 noise = texture(uNoise, uv).rg;
    float density = noise.r - uCloudLight.w;
    float cover = smoothstep(0.0, 0.11, density) * Saturate(direction.y * 9.0 - 0.15);
    vec3 cloud = mix(uCloudLight.rgb, uCloudShade.rgb, Saturate(density * 2.6 + (noise.g - 0.5) * 1.6));
    color = mix(color, cloud + glow * 0.6, cover * 0.93);

    float dither = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    oColor = vec4(color + dither / 255.0, 1.0);
}
)";

/// Red is cloud density and green its slope, for shading; blue and alpha are fine ripples.
Bitmap PaintNoise() {
    return Bitmap::Generate(kNoiseSize, kNoiseSize, [](Vec2 uv) {
        const float slope = TilingNoise(uv, 6, 3) - TilingNoise(uv + Vec2{0.012f, 0.016f}, 6, 3);
        return Color{0.5f + (TilingNoise(uv, 6, 5) - 0.5f) * 1.5f, 0.5f + slope * 2.5f, TilingNoise(uv, 96, 1, 7),
                     TilingNoise(uv, 128, 1, 8)};
    });
}

/// How far below the horizon, as the sine of the angle, the sky is still drawn: from the street the ground and the sea
/// cover everything lower, out to the backdrop's far clip; from higher up the sea's edge comes closer to the horizon.
float DepthBelowHorizon(const View& view) {
    constexpr float kSeaReachMetres = 4000, kMargin = 0.01f;
    return (std::max(view.eye.y, 0.0f) + 1) / kSeaReachMetres + kMargin;
}

/// The part of the screen (in clip space) where the sky can show: all of it, or what lies above a line a little below
/// the horizon. A software rasteriser pays for every pixel it is given, covered or not, and below the horizon the
/// ground covers them all.
std::vector<Vec2> SkyOutline(const View& view, const Mat3& toDirection) {
    std::vector<Vec2> corners{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // A mirror leaves out the ground, and an orthographic view has no horizon.
    if (view.mirrored || view.orthographicSize > 0)
        return corners;
    float longest = 0;
    for (const Vec2& corner : corners)
        longest = std::max(longest, Length(toDirection * Vec3{corner, 1}));
    // Every direction at least this far below the horizon meets the ground; the line is straight on the screen.
    const float limit = -DepthBelowHorizon(view) * longest;
    const auto height = [&](Vec2 corner) { return (toDirection * Vec3{corner, 1}).y - limit; };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        const float a = height(from), b = height(to);
        if (a >= 0)
            kept.push_back(from);
        if ((a >= 0) != (b >= 0))
            kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

} // namespace

SkyPass::SkyPass()
    : programs{gl::Program(kVertex, std::string("#define STARS 0\n") + kViewGlsl + kFragment),
               gl::Program(kVertex, std::string("#define STARS 1\n") + kViewGlsl + kFragment)},
      noise(PaintNoise(), {.mipmaps = false}) {
    for (const gl::Program& program : programs)
        ConnectToView(program);
}

void SkyPass::BindNoise() const {
    gl::BindTexture(noise, kNoiseUnit);
}

void SkyPass::Render(const View& view, const Sky& sky) const {
    const float spread = std::tan(view.fieldOfView * kDegToRad / 2);
    const Vec3 across = view.Axis(0) * spread * view.aspect;
    const Vec3 up = view.Axis(1) * (view.topRowFirst ? -spread : spread);
    // A shifted lens looks through the middle of the window somewhat to the side.
    const Mat3 toDirection{across, up, view.Axis(2) - across * view.lensShift.x - up * view.lensShift.y};
    // Every pixel pays for every instruction, so a sky without stars leaves them out.
    const gl::Program& program = programs[sky.stars > 0 ? 1 : 0];
    const auto set = [&](const char* name, Color color, float extra) {
        glUniform4f(program.Uniform(name), color.r, color.g, color.b, extra);
    };
    program.Use();
    glUniformMatrix3fv(program.Uniform("uToDirection"), 1, GL_FALSE, &toDirection[0].x);
    set("uSun", sky.sunColor, std::max(Square(sky.sunSizeDegrees * kDegToRad), 1e-12f));
    set("uCloudLight", sky.cloudLight, Lerp(0.9f, 0.05f, sky.cloudCover));
    set("uCloudShade", sky.cloudShade, sky.stars);
    const std::vector<Vec2> outline = SkyOutline(view, toDirection);
    if (outline.size() < 3)
        return;
    glUniform2fv(program.Uniform("uCorners"), static_cast<GLsizei>(outline.size()), &outline.front().x);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(outline.size()));
    glDepthMask(GL_TRUE);
}

} // namespace fc
