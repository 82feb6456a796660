/*
 * Renders the sun's depth map and tells the surface shaders how to find their place in it. A view
 * along the sunlight picks the casters, may close in round them and is drawn through the caller's
 * MeshPass; then the matrix and texel sizes go into the camera's uniforms. With nothing to draw,
 * the uniforms stay as they were. Otherwise framebuffer, viewport and the MeshPass's view are left
 * on the shadow map and must be set again before the camera's view is drawn.
 */
#include "engine/render/pipeline/ShadowPass.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/RenderTarget.h"
#include "engine/render/pipeline/TextureUnits.h"

namespace fc {
namespace {

using enum SurfaceShader::Feature;

constexpr float kStreetSpanMetres = 40;
/// When everything fits, as in the showroom, the map closes in and gets sharper.
constexpr float kCloseSpanMetres = 10;
constexpr float kHalfDepthMetres = 60;
constexpr float kLeadMetres = 15;
constexpr float kThinnestCasterMetres = 0.25f;

/// The sun's view of a square round `centre`. Distances are still measured from the camera.
View SunView(const View& camera, Vec3 towardsSun, Vec3 centre, float span, int size) {
    // The up vector must not run along the line of sight, so within some 8 degrees of straight
    // overhead forward takes its place.
    const Quat turn = LookRotation(-towardsSun, std::abs(towardsSun.y) > 0.99f ? kForward : kUp);
    // Moving in whole texels keeps the edges of shadows from crawling.
    const float texel = span / static_cast<float>(size);
    // The centre is rounded along the sun's own axes: with texels of 0.04 m, 1.05 m is 26.25
    // texels and becomes 26, or 1.04 m.
    const Vec3 snapped = turn * (glm::round(Inverse(turn) * centre / texel) * texel);

    View view = camera;
    view.toView = glm::inverse(ComposeMatrix(snapped, turn));
    view.width = view.height = size;
    view.aspect = 1;
    view.lensShift = {0, 0};
    view.orthographicSize = span / 2;
    view.nearClip = -kHalfDepthMetres;
    view.farClip = kHalfDepthMetres;
    view.topRowFirst = false;
    return view;
}

DrawList ListCasters(const Candidates& candidates, const View& sunView, Bounds& all) {
    DrawList list;
    for (Visible visible : candidates.FindVisible(sunView, Frustum(sunView.ViewProjection()))) {
        const MeshRenderer& renderer = *visible.renderer;
        if (!renderer.castShadows || visible.bounds.max.y < kThinnestCasterMetres)
            continue;
        for (int submesh = 0; submesh < visible.mesh->SubmeshCount(); ++submesh) {
            const Material& material = MaterialOf(renderer, submesh);
            const auto features = FeaturesOf(material);
            if ((features & kBlended) || material.decal || visible.mesh->SubmeshEmpty(submesh))
                continue;
            // Only cutouts need their texture here, for the alpha test; solid casters drop all
            // such features and can share one plain depth variant.
            const auto holes = features & kCutout ? features & (kCutout | kMainTexture | kMainArray) : 0;
            list.Add({visible.mesh, submesh, &material, kDepthOnly | holes}, visible);
            all.Include(visible.bounds.min);
            all.Include(visible.bounds.max);
        }
    }
    list.Finish();
    return list;
}

} // namespace

std::optional<Frustum> ShadowPass::Render(const View& view, const Lighting& lighting, const Candidates& candidates,
                                          MeshPass& meshes, ViewUniforms& uniforms) {
    const int wantedSize = Quality::Preset().shadowMapSize;
    if (wantedSize == 0 || !lighting.shadowSource || view.rough)
        return std::nullopt;

    const Vec3 ahead = view.eye + view.Axis(2) * kLeadMetres;
    View sunView = SunView(view, *lighting.shadowSource, Flat(ahead), kStreetSpanMetres, wantedSize);
    Bounds casters;
    const DrawList list = ListCasters(candidates, sunView, casters);
    if (list.solid.empty())
        return std::nullopt;
    // The diagonal bounds the casters' extent from whichever side the sun comes. Below 8 m they
    // fit the 10 m square with room for snapping, so the list stays valid.
    if (Length(casters.Size()) < 0.8f * kCloseSpanMetres)
        sunView = SunView(view, *lighting.shadowSource, casters.Centre(), kCloseSpanMetres, wantedSize);

    BindMap(wantedSize);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    ViewUniforms sunUniforms = uniforms;
    // The shaders' positions are relative to the eye, so the matrix has to add the eye back before
    // the sun's view applies.
    sunUniforms.viewProjection = glm::translate(sunView.ViewProjection(), view.eye);
    meshes.SetView(sunView, sunUniforms);
    meshes.Submit(list.solid, lighting);

    // Takes clip space to texture space, -1 to 0 and 1 to 1. The projection is orthographic, so
    // the shader needs no division by w.
    uniforms.toShadowMap = ComposeMatrix(Vec3{0.5f}, {}, Vec3{0.5f}) * sunUniforms.viewProjection;
    uniforms.texels.z = 1 / static_cast<float>(size);
    uniforms.texels.w = 2 * sunView.orthographicSize / static_cast<float>(size);
    return Frustum(sunView.ViewProjection());
}

void ShadowPass::BindMap(int wantedSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // The size starts at 0, so the first call also allocates and attaches the texture.
    const bool resized = std::exchange(size, wantedSize) != wantedSize;
    if (resized)
        depth = {};
    glBindTexture(GL_TEXTURE_2D, depth.Id());
    if (!resized)
        return;
    AllocateTexture(GL_DEPTH_COMPONENT16, size, size, GL_CLAMP_TO_EDGE);
    // Makes a read give the lit share instead of a depth, as sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

} // namespace fc
