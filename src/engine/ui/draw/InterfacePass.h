#pragma once

namespace fc::ui {

/// Draws the canvases over whatever the bound framebuffer holds.
class InterfacePass {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Sets the viewport, and leaves depth testing, culling, scissoring and blending off.
    static Stats Draw(int widthPixels, int heightPixels);
};

} // namespace fc::ui
