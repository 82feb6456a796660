#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/ViewUniforms.h"

#include <span>
#include <unordered_map>

namespace fc {

class Texture;

/// The features that a material asks for by itself, before the scene's light is considered.
SurfaceShader::Features FeaturesOf(const Material& material);

/// The cube map that the material's gloss shows, if any.
Texture* CubeMapOf(const Material& material, const Lighting& lighting);

/// Turns draws into GL calls.
class MeshPass {
public:
    explicit MeshPass(RenderStats& counters) : stats(counters) {}

    /// Applies to all that is drawn next, the sky too.
    void SetView(const View& view, const ViewUniforms& uniforms);
    void Submit(std::span<const Draw> draws, const Lighting& lighting);

private:
    void SetState(const Draw& draw) const;
    void SetPoses(const SurfaceShader& shader, const Draw& draw);
    void SetLamps(const SurfaceShader& shader, const Draw& draw, const Lighting& lighting);
    /// The direction of view in the mesh's own space, for a mesh that keeps its triangles sorted by view.
    Vec3 Towards(const Draw& draw) const;

    RenderStats& stats;
    std::unordered_map<SurfaceShader::Features, SurfaceShader> shaders;
    gl::Buffer viewBuffer;
    /// Room for the uniform arrays of one draw, kept from draw to draw.
    std::vector<Vec4> values;
    Vec3 eye;
    Vec3 forward;
    bool reversed = false;
};

} // namespace fc
