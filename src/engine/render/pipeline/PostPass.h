#pragma once

#include "engine/render/pipeline/RenderTarget.h"

#include <optional>

namespace fc {

class GlowEffect;

/// Work on the finished 3D picture.
class PostPass {
public:
    PostPass();

    /// Draws the picture into the bound framebuffer with its edges smoothed.
    void SmoothEdges(const RenderTarget& picture);
    /// Adds the glow to the picture itself.
    void AddGlow(const RenderTarget& picture, const GlowEffect& effect, RenderTargetPool& pool) const;

private:
    std::optional<gl::Program> edges;
    gl::Program blur;
};

} // namespace fc
