#pragma once

namespace fc {

struct WindowShape {
    const char* name;
    int width, height;
};

/// The shapes of window that screens are tried in, the usual one first. All fit in the test program's offscreen
/// window, and the interface's canvas takes the same size in each as in a larger window of that shape.
inline constexpr WindowShape kWindowShapes[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1280, 548}};

} // namespace fc
