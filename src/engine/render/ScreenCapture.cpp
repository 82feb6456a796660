/*
 * Passes one waiting screenshot path, through shared state, from whoever asks to the program that
 * draws. Deliver writes a frame to that path, while ReadWindow, which Window::Capture uses, turns
 * the window's framebuffer into a Bitmap.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Gl.h"

#include <optional>

namespace fc::ScreenCapture {
namespace {

struct Requests {
    std::optional<std::string> path;
};

} // namespace

void Request(std::string path) {
    Global<Requests>().path = std::move(path);
}

bool Pending() {
    return Global<Requests>().path.has_value();
}

void Deliver(const Bitmap& frame) {
    // Emptied before the write, so a path that cannot be written fails once and is not tried
    // again.
    const std::optional<std::string> path = std::exchange(Global<Requests>().path, std::nullopt);
    if (path && !frame.WritePng(*path))
        Log::Error("Could not write the screenshot {}", *path);
}

Bitmap ReadWindow(int width, int height) {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // glReadPixels delivers the bottom row first.
    picture.FlipVertically();
    for (int pixel = 0, count = width * height; pixel < count; ++pixel)
        picture.Data()[4 * pixel + 3] = 255;
    return picture;
}

} // namespace fc::ScreenCapture
