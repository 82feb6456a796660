#include "app/WindowLoop.h"

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/input/EventPump.h"
#include "engine/render/Window.h"

namespace fc {

void RunWindowLoop(Window& window, const std::function<void(float)>& runFrame) {
    Global<AudioSystem>().OpenDevice();
    Renderer renderer;
    EventPump events;
    FramePacer pacer;
    while (!Engine::QuitRequested()) {
        const float seconds = pacer.NextFrame(Engine::TargetFrameRate());
        events.Pump();
        Screen::SetSize(window.Width(), window.Height());
        // The frame drawn in the last round is finished while this one's update runs and its offscreen pictures are
        // drawn, and shown just before this one's own picture is begun.
        runFrame(seconds);
        Game::Draw(renderer, [&] { window.Present(); });
        window.Flush();
    }
}

} // namespace fc
