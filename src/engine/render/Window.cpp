#include "engine/render/Window.h"

#include "engine/render/ScreenCapture.h"
#include "engine/render/gl/Gl.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace fc {
namespace {

constexpr int kMinWidth = 640, kMinHeight = 360;

[[noreturn]] void Fail(const std::string& problem) {
    throw WindowError(problem + " (" + SDL_GetError() + ")");
}

/// SDL runs one video driver a process, kept while any window is open: one that draws into memory or one on the
/// display.
bool VideoRunsOffscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "offscreen";
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && VideoRunsOffscreen() != offscreen)
            throw WindowError(offscreen ? "A window that draws into memory cannot open beside one on the display"
                                        : "A window on the display cannot open beside one that draws into memory");
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (status != 0)
            Fail("There is no display to open a window on");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
};

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

/// The graphics driver is loaded when the first context opens. Keep it, and all it brought, for the rest of the run:
/// a later window then opens without loading it again, and a leak checker can still see the memory the driver holds.
void KeepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

struct Window::Native {
    explicit Native(bool offscreen) : video(offscreen) {}

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowSettings& settings) : native(std::make_unique<Native>(settings.offscreen)) {
    if (!settings.offscreen && FellBackToNothing())
        throw WindowError("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    int width = settings.width, height = settings.height;
    // A window larger than the display opens with its edges, and the buttons there, out of sight: shrink it, shape
    // kept.
    if (SDL_Rect usable{};
        !settings.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double fit =
            std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(kMinWidth, static_cast<int>(width * fit));
        height = std::max(kMinHeight, static_cast<int>(height * fit));
    }
    native->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (native->window)
        native->context.reset(SDL_GL_CreateContext(Handle()));
    if (!native->context)
        Fail("This machine's graphics driver does not offer OpenGL ES 3.0");
    KeepLoadedLibraries();

    if (!settings.offscreen) {
        SDL_SetWindowMinimumSize(Handle(), kMinWidth, kMinHeight);
        SDL_GL_SetSwapInterval(1);
    }
    gl::ContextOpened();
}

Window::~Window() {
    gl::ContextClosed();
}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(Handle(), &width, nullptr);
    return width;
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(Handle(), nullptr, &height);
    return height;
}

SDL_Window* Window::Handle() const {
    return native->window.get();
}

void Window::Present() {
    SDL_GL_SwapWindow(Handle());
}

void Window::Flush() {
    glFlush();
}

void Window::Finish() {
    glFinish();
}

Bitmap Window::Capture() const {
    return ScreenCapture::ReadWindow(Width(), Height());
}

} // namespace fc
