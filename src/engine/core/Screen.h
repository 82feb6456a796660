#pragma once

#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace fc {

/// The size of the window in pixels. The program sets it before each frame; it holds when nothing is drawn, too.
class Screen {
public:
    static int Width() { return Global<Pixels>().width; }
    static int Height() { return Global<Pixels>().height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static void SetSize(int width, int height) { Global<Pixels>() = {std::max(width, 1), std::max(height, 1)}; }

private:
    struct Pixels {
        int width = 1280;
        int height = 720;
    };
};

} // namespace fc
