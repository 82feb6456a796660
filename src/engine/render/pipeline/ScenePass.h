#pragma once

#include "engine/render/pipeline/LightMapWindow.h"
#include "engine/render/pipeline/RenderTarget.h"
#include "engine/render/pipeline/ShadowPass.h"
#include "engine/render/pipeline/SkyPass.h"
#include "engine/render/pipeline/Sprites.h"

#include <functional>
#include <unordered_map>

namespace fc {

class GameObject;
class Horizon;
class PlanarReflectionCaster;

/// Draws everything that one view sees, after the shadow map, reflections and probes that it needs.
class ScenePass {
public:
    ScenePass(RenderTargetPool& targets, RenderStats& stats) : pool(targets), meshes(stats) {}

    /// The framebuffer has the view's size and a depth buffer. It stays bound.
    /// `beforeBinding`, if any, is called right before the framebuffer is first bound, when all that the view needs
    /// drawn elsewhere (mirror, probes, shadows) has been handed over.
    void Render(const View& view, GLuint framebuffer, const std::function<void()>& beforeBinding = {});
    void RenderCubeMap(const View& around, const CubeMap& cubeMap, int faceMask);
    /// Before the first view of a frame, once all has moved.
    void BeginFrame() { candidates.Gather(); }

private:
    /// What decides a draw's features besides its material.
    struct Conditions {
        const View& view;
        const Lighting& lighting;
        std::optional<Frustum> shadowed;
        std::unordered_map<const GameObject*, const PlanarReflectionCaster*> mirrors;
    };

    void TakeProbes(const std::vector<Visible>& visibles, const Lighting& lighting);
    void RenderMirror(Conditions& conditions);
    void RenderBackdrop(const View& view, const Lighting& lighting, const Horizon& horizon);
    void SubmitInStages(std::span<const Draw> solids, const Lighting& lighting);
    static DrawList ListDraws(const std::vector<Visible>& visibles, const Conditions& conditions);
    static void AddLight(Draw& draw, const Visible& visible, const Conditions& conditions);

    RenderTargetPool& pool;
    Candidates candidates;
    MeshPass meshes;
    ShadowPass shadows;
    SkyPass sky;
    Sprites sprites;
    std::optional<LightMapWindow> lightMap;
};

} // namespace fc
