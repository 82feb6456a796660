/*
 * Carries out the game's requests to the desktop through SDL and through helper programs started
 * in the background. Each request that needs a display first checks for a real window system, and
 * without one does no more than log or remember its state. Failures end in a log line, not in an
 * error for the caller.
 */
#include "services/desktop/LinuxDesktop.h"

#include "engine/core/Log.h"
#include "services/web/Web.h"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_mouse.h>
#include <SDL_video.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace fc::services {
namespace {

bool HasWindowSystem() {
    // SDL gives null while no video driver is initialised, which counts as having no window
    // system.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

/// Starts a program directly, with no shell to interpret the arguments, and does not wait for it.
void Launch(std::vector<std::string> command) {
    if (!HasWindowSystem())
        return;

    // posix_spawnp wants a null-terminated array of writable strings. The pointers lead into
    // command, which must stay unchanged until the call returns.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("{} could not be started", command.front());
        return;
    }
    // A child that has exited stays a zombie until it is waited for. The wait blocks for as long
    // as the helper runs, so it gets a thread of its own.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

LinuxDesktop::LinuxDesktop(std::string reviewUrl) : reviewUrl(std::move(reviewUrl)) {}

void LinuxDesktop::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Info("There is no web link to open");
        return;
    }
    Log::Info("Opening {}", url);
    Launch({"xdg-open", url});
}

void LinuxDesktop::ShowActivityIndicator(bool shown) {
    // Recorded before the window check, so that ActivityIndicatorShown also answers correctly
    // without a display.
    activityShown = shown;
    if (!HasWindowSystem())
        return;
    // Made once; the video system frees its cursors when it quits.
    static SDL_Cursor* const waiting = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    // If the system has no waiting cursor, the default one is shown instead.
    SDL_SetCursor(shown && waiting ? waiting : SDL_GetDefaultCursor());
}

void LinuxDesktop::ShareText(const std::string& text) {
    Log::Info("Copying to the clipboard: {}", text);
    if (HasWindowSystem() && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("The clipboard could not be set: {}", SDL_GetError());
}

void LinuxDesktop::ShareFile(const std::string& path) {
    ShareText(path);
}

void LinuxDesktop::RequestReview() {
    // An empty review address is turned down by OpenUrl, which leaves only a log line.
    OpenUrl(reviewUrl);
}

void LinuxDesktop::ShowNotification(const std::string& title, const std::string& message) {
    Log::Info("Notification: {}", title);
    // The "--" ends the options, so a title such as "-50% today" is shown as text and not parsed
    // as an option.
    Launch({"notify-send", "--app-name=Fare Crest", "--", title, message});
}

} // namespace fc::services
