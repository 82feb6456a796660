#pragma once

#include "engine/render/texture/Bitmap.h"

#include <functional>
#include <memory>

namespace fc {

class Camera;

/// Counted over all passes.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene. It needs an open Window, and is the only part of the 3D engine that touches GL.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws every enabled camera: first those with a target texture, then the window's (black when there is none).
    /// Leaves the window bound with its whole viewport, and depth test, culling and blending off, for the interface.
    /// `beforeWindow`, if any, is called once, right before the window's own picture is first touched: the game shows
    /// the last frame there, so that preparing this one overlaps finishing that one.
    void DrawFrame(int width, int height, const std::function<void()>& beforeWindow = {});

    /// What one camera sees, enabled or not, as the window would show it at that size.
    Bitmap Capture(Camera& camera, int width, int height);

    /// Of the last DrawFrame or Capture.
    const RenderStats& Stats() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

} // namespace fc
