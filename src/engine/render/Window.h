#pragma once

#include "engine/render/texture/Bitmap.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace fc {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// Its text is fit to show to the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The resizable window and its OpenGL ES 3.0 context. One at a time; a game that draws nothing needs none.
class Window {
public:
    /// Throws WindowError when there is no display or no OpenGL ES 3.0, or while a window of the other kind is open.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    int Width() const;
    int Height() const;
    SDL_Window* Handle() const;

    /// Shows the frame drawn, waiting until it is finished.
    void Present();
    /// Sets the driver to work on what has been drawn, without waiting: a software rasteriser's threads start only
    /// then, and can finish the frame while this thread gets on with the next one.
    void Flush();
    /// Waits until everything has been drawn.
    void Finish();
    /// The frame drawn so far; call it before Present.
    Bitmap Capture() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace fc
