#include "engine/render/pipeline/ScenePass.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/render/pipeline/Horizon.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/PassClock.h"
#include "engine/render/pipeline/TextureUnits.h"
#include "engine/scene/GameObject.h"

#include <bit>

namespace fc {
namespace {

using enum SurfaceShader::Feature;

/// The scene takes the depth buffer up to here and the backdrop the rest, so neither needs a clear of its own.
constexpr float kBackdropDepth = 0.9f;
constexpr float kGroundLevelMetres = 0.5f;
/// Of the solids, those handed to the rasteriser before the next are prepared.
constexpr std::size_t kFirstStageDraws = 6;

void Clear(const View& view, const Lighting& lighting) {
    // The sky reaches every pixel above the horizon that nothing else does; below it, a crack in the ground shows haze.
    const Color color = view.background ? *view.background : lighting.sky.horizon;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Times the window's own view apart from the reflections, probes and pictures drawn for it.
void Mark(const View& view, const char* mainName, const char* otherName) {
    PassClock::Mark(!view.rough && !view.topRowFirst ? mainName : otherName);
}

} // namespace

void ScenePass::Render(const View& view, GLuint framebuffer, const std::function<void()>& beforeBinding) {
    const auto mark = [&](const char* mainName, const char* otherName) { Mark(view, mainName, otherName); };
    mark("before", "other.before");
    const Lighting lighting(view);
    std::vector<Visible> visibles = candidates.FindVisible(view, Frustum(view.ViewProjection()));
    const Horizon horizon(view);
    std::erase_if(visibles, [&](const Visible& each) { return horizon.Hides(each.bounds); });
    DropHiddenParts(visibles, [&](const Bounds& bounds) { return horizon.Hides(bounds); });
    Conditions conditions{view, lighting};
    if (view.mirrored)
        std::erase_if(visibles, [](const Visible& each) { return each.bounds.max.y < kGroundLevelMetres; });
    if (!view.rough) {
        TakeProbes(visibles, lighting);
        mark("cull", "other.cull");
        RenderMirror(conditions);
        mark("mirror", "other.mirror");
    }

    ViewUniforms uniforms(view, lighting);
    if (const auto& map = lighting.atmosphere.lightMap) {
        if (!lightMap)
            lightMap.emplace();
        lightMap->Cover(map, view);
        uniforms.SetLightMap(*lightMap);
    }
    mark("lightmap", "other.lightmap");
    conditions.shadowed = shadows.Render(view, lighting, candidates, meshes, uniforms);
    // The rasteriser draws the shadow map while the view's list is made.
    if (conditions.shadowed)
        glFlush();
    const DrawList list = ListDraws(visibles, conditions);
    sprites.Gather(view, lighting);
    sky.BindNoise();
    mark("shadows+list", "other.shadows+list");

    if (beforeBinding)
        beforeBinding();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, view.width, view.height);
    Clear(view, lighting);
    glDepthRangef(0, kBackdropDepth);
    meshes.SetView(view, uniforms);
    SubmitInStages(list.solid, lighting);
    mark("solid", "other.solid");
    if (!view.background)
        RenderBackdrop(view, lighting, horizon);
    mark("backdrop.blended", "other.backdrop.blended");

    glDepthRangef(0, kBackdropDepth);
    meshes.SetView(view, uniforms);
    meshes.Submit(sprites.OnGround(), lighting);
    mark("contact", "other.contact");
    meshes.Submit(list.blended, lighting);
    mark("blended", "other.blended");
    meshes.Submit(sprites.InAir(), lighting);
    mark("sprites", "other.sprites");
    glDepthRangef(0, 1);
    glDisable(GL_DEPTH_TEST);
}

void ScenePass::SubmitInStages(std::span<const Draw> solids, const Lighting& lighting) {
    // A software rasteriser starts on what it has been given only at a flush, and the vertex work of the draws is
    // done here, on this thread. Handing over the nearest few at once puts its threads to work on them while the rest
    // are prepared; the stages then grow, since each flush starts a pass over the screen's tiles of its own. The last
    // keeps them busy while this thread goes on to the sky, the blended things and the interface.
    std::size_t stage = kFirstStageDraws;
    while (solids.size() > stage) {
        meshes.Submit(solids.first(stage), lighting);
        glFlush();
        solids = solids.subspan(stage);
        stage *= 2;
    }
    meshes.Submit(solids, lighting);
    glFlush();
}

void ScenePass::RenderCubeMap(const View& around, const CubeMap& cubeMap, int faceMask) {
    const int size = cubeMap.Width();
    const RenderTarget& target = pool.Get(RenderTargetPool::Use::Reflection, size, size);
    for (int face = 0; face < 6; ++face) {
        if ((faceMask >> face & 1) == 0)
            continue;
        Render(View::CubeFace(around, face, size), target.Id());
        gl::BindTexture(cubeMap, kCubeUnit);
        glCopyTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, 0, 0, 0, 0, size, size);
    }
}

void ScenePass::TakeProbes(const std::vector<Visible>& visibles, const Lighting& lighting) {
    constexpr int kAllFaces = 63;
    for (const Visible& visible : visibles) {
        for (int submesh = 0; submesh < visible.mesh->SubmeshCount(); ++submesh) {
            auto* cubeMap = static_cast<CubeMap*>(CubeMapOf(MaterialOf(*visible.renderer, submesh), lighting));
            if (!cubeMap)
                continue;
            if (const auto probe = std::exchange(cubeMap->pendingProbe, std::nullopt))
                RenderCubeMap({.eye = probe->position, .cullingMask = probe->cullingMask}, *cubeMap, kAllFaces);
        }
    }
}

void ScenePass::RenderMirror(Conditions& conditions) {
    if (PlanarReflection::All().empty())
        return;
    const PlanarReflection& mirror = *PlanarReflection::All().front();
    for (const PlanarReflectionCaster* caster : PlanarReflectionCaster::All())
        if (caster->source == &mirror)
            conditions.mirrors[&caster->Owner()] = caster;
    // Only the window's view is worth a second drawing of the scene.
    if (conditions.view.topRowFirst || mirror.farClip <= conditions.view.nearClip)
        conditions.mirrors.clear();
    if (conditions.mirrors.empty())
        return;

    View view =
        conditions.view.Mirrored(mirror.Owner().Position(), mirror.Owner().Up(), mirror.farClip, mirror.resolution);
    view.cullingMask &= mirror.cullingMask;
    const RenderTarget& target = pool.Get(RenderTargetPool::Use::Reflection, view.width, view.height);
    Render(view, target.Id());
    target.BindColor(kMirrorUnit);
}

void ScenePass::RenderBackdrop(const View& view, const Lighting& lighting, const Horizon& horizon) {
    const View far = view.Backdrop();
    glDepthRangef(kBackdropDepth, 1);
    meshes.SetView(far, ViewUniforms(far, lighting));
    // What stands near the eye hides the skyline too.
    std::vector<Visible> visibles;
    if (!view.mirrored)
        visibles = candidates.FindVisible(far, Frustum(far.ViewProjection()));
    DropHiddenParts(visibles, [&](const Bounds& bounds) { return horizon.Hides(bounds); });
    const DrawList list = ListDraws(visibles, {far, lighting});
    meshes.Submit(list.solid, lighting);
    Mark(view, "backdrop", "other.backdrop");
    sky.Render(view, lighting.sky);
    Mark(view, "sky", "other.sky");
    meshes.Submit(list.blended, lighting);
}

DrawList ScenePass::ListDraws(const std::vector<Visible>& visibles, const Conditions& conditions) {
    DrawList list;
    for (const Visible& visible : visibles) {
        const MeshRenderer& renderer = *visible.renderer;
        for (int submesh = 0; submesh < visible.mesh->SubmeshCount(); ++submesh) {
            if (visible.mesh->SubmeshEmpty(submesh))
                continue;
            const Material& material = MaterialOf(renderer, submesh);
            Draw draw{.mesh = visible.mesh,
                      .submesh = submesh,
                      .material = &material,
                      .features = FeaturesOf(material),
                      .layer = renderer.Owner().Layer(),
                      .tint = renderer.tint};
            if ((draw.features & kUnlit) == 0)
                AddLight(draw, visible, conditions);
            list.Add(std::move(draw), visible);
        }
    }
    list.Finish();
    return list;
}

void ScenePass::AddLight(Draw& draw, const Visible& visible, const Conditions& conditions) {
    const auto& [view, lighting, shadowed, mirrors] = conditions;
    if (visible.mesh->HasGloss())
        draw.features |= kGloss;
    if (view.backdrop)
        return;
    if (const LightMap* map = lighting.atmosphere.lightMap.get())
        draw.features |=
            (LightMapWindow::ReadsSun(*map) ? kSunMap : 0u) | (LightMapWindow::ReadsLamps(*map) ? kLampMap : 0u);
    if (view.rough)
        return;

    const QualityPreset& preset = Quality::Preset();
    if ((draw.features & kGloss) && CubeMapOf(*draw.material, lighting))
        draw.features |= kCubeMap;
    if (shadowed && visible.renderer->receiveShadows && shadowed->Touches(visible.bounds))
        draw.features |= preset.softShadows ? kShadow | kSoftShadow : kShadow;
    draw.lamps = lighting.LampsOn(visible.bounds, draw.layer, preset.lightsPerDraw);
    if (draw.lamps != 0)
        draw.features |= std::popcount(draw.lamps) > 2 ? kTwoLamps | kFourLamps : kTwoLamps;

    const bool wetRoad = draw.material->shader == Shader::WetRoad;
    if (wetRoad || (lighting.atmosphere.wetness > 0 && visible.bounds.min.y < kGroundLevelMetres))
        draw.features |= kWet;
    if (const auto mirror = wetRoad ? mirrors.find(&visible.renderer->Owner()) : mirrors.end();
        mirror != mirrors.end()) {
        const auto& all = mirror->second->materials;
        const auto settings =
            draw.submesh < std::ssize(all) ? all[draw.submesh] : PlanarReflectionCaster::MaterialSettings{};
        draw.features |= settings.castReflection ? kMirror : 0u;
        draw.ripples = settings.blur;
    }
}

} // namespace fc
