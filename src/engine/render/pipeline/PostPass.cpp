#include "engine/render/pipeline/PostPass.h"

#include "engine/render/effects/GlowEffect.h"
#include "engine/render/pipeline/GpuMesh.h"
#include "engine/render/pipeline/ViewUniforms.h"

namespace fc {
namespace {

constexpr int kGlowShrink = 6;

/// Reads of four texels at once, the edge filter's cheap way to see a pixel's neighbours.
constexpr const char* kGatherPreamble = "#version 310 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Finds the direction of the edge from the brightness of the four pixels beside this one and takes two samples along
// it; with no edge both hit the centre. Two gathers read those four at a third less cost than four filtered reads of
// the corners would.
constexpr const char* kEdgesFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vScreen;
out vec4 oColor;

void main() {
    // The green of the pixels at (-1, 0), (0, 0), (0, -1) and (-1, -1) from this one.
    vec4 below = textureGather(uPicture, vScreen - 0.5 * uTexel, 1);
    // And at (0, 1), (1, 1), (1, 0) and (0, 0).
    vec4 above = textureGather(uPicture, vScreen + 0.5 * uTexel, 1);
    vec2 along = vec2(below.z - above.x, above.z - below.x);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    along *= clamp(contrast * 14.0 - 0.5, 0.0, 1.0) / (0.28 * contrast + 2.0 * min(size.x, size.y) + 0.02);
    along = clamp(along * 0.55, -1.5, 1.5) * uTexel;
    oColor = 0.5 * (texture(uPicture, vScreen + along) + texture(uPicture, vScreen - along));
}
)";

constexpr const char* kBlurFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uStep;
uniform vec2 uCutAndGain;
in vec2 vScreen;
out vec4 oColor;

vec3 Tap(float x, float y) { return max(texture(uPicture, vScreen + vec2(x, y) * uStep).rgb - uCutAndGain.x, 0.0); }

void main() {
    vec3 sum = Tap(-1.0, -0.4) + Tap(0.4, -1.0) + Tap(1.0, 0.4) + Tap(-0.4, 1.0);
    oColor = vec4(sum * (0.25 * uCutAndGain.y), 0.0);
}
)";

} // namespace

PostPass::PostPass() : blur(kCoveringVertexGlsl, kBlurFragment) {}

void PostPass::SmoothEdges(const RenderTarget& picture) {
    // Made on first use: only a software renderer, which gathers, smooths edges this way.
    if (!edges)
        edges.emplace(std::string(kGatherPreamble) + kCoveringVertexGlsl,
                      std::string(kGatherPreamble) + kEdgesFragment);
    edges->Use();
    glUniform2f(edges->Uniform("uTexel"), 1 / static_cast<float>(picture.width),
                1 / static_cast<float>(picture.height));
    picture.BindColor(0);
    DrawCoveringTriangle();
}

void PostPass::AddGlow(const RenderTarget& picture, const GlowEffect& effect, RenderTargetPool& pool) const {
    const int width = picture.width / kGlowShrink + 1, height = picture.height / kGlowShrink + 1;
    const RenderTarget& first = pool.Get(RenderTargetPool::Use::Glow, width, height);
    const RenderTarget& second = pool.Get(RenderTargetPool::Use::GlowBlur, width, height);
    const auto pass = [&](const RenderTarget& from, const RenderTarget& to, float texels, float cut, float gain) {
        to.Bind();
        from.BindColor(0);
        glUniform2f(blur.Uniform("uStep"), texels / static_cast<float>(width), texels / static_cast<float>(height));
        glUniform2f(blur.Uniform("uCutAndGain"), cut, gain);
        DrawCoveringTriangle();
    };

    blur.Use();
    pass(picture, first, 0.35f, effect.threshold, 1 / std::max(1 - effect.threshold, 0.01f));
    pass(first, second, 1.2f, 0, 1);
    pass(second, first, 2.6f, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    pass(first, picture, 0.8f, 0, effect.intensity);
    glDisable(GL_BLEND);
}

} // namespace fc
