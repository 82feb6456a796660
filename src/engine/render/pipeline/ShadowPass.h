#pragma once

#include "engine/render/pipeline/MeshPass.h"

namespace fc {

/// One small shadow map over the ground just ahead of the camera, which is where the car is.
class ShadowPass {
public:
    /// Draws and binds the map and enters it in the view's uniforms. Gives the space that its shadows fall in, or
    /// nothing when there are none.
    std::optional<Frustum> Render(const View& view, const Lighting& lighting, const Candidates& candidates,
                                  MeshPass& meshes, ViewUniforms& uniforms);

private:
    void BindMap(int wantedSize);

    gl::Framebuffer framebuffer;
    gl::TextureObject depth;
    int size = 0;
};

} // namespace fc
