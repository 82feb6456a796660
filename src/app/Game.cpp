/*
 * Sets the game up and draws its frames. The constructor gives the room client its address and
 * impairment, registers the content and, last of all, loads the first scene by name. Draw has the
 * renderer finish the world before the interface goes over it, then adds up the draw calls and
 * triangles of both.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/pipeline/PassClock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/draw/InterfacePass.h"
#include "services/Services.h"
#include "services/rooms/RoomClient.h"

#include <algorithm>
#include <malloc.h>

namespace fc {

Game::Game(const GameSettings& settings) : engine(settings.engine) {
    // The software rasteriser frees megabytes every frame; handing them back to the system quadruples the frame time.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    Global<services::RoomClient>().serverAddress =
        settings.roomServer.empty() ? services::Get().config.roomServer : settings.roomServer;
    const services::ServicesConfig& config = services::Get().config;
    // The delay is configured in milliseconds and handed on in seconds: 250 becomes 0.25.
    Global<services::RoomClient>().impairment = {config.roomLostStates, config.roomDelayMs / 1000.0};
    content::RegisterContent();
    Scenes::Load("IntroScene");
}

RenderStats Game::Draw(Renderer& renderer, const std::function<void()>& beforeWindow) {
    renderer.DrawFrame(Screen::Width(), Screen::Height(), beforeWindow);
    const ui::InterfacePass::Stats interface = ui::InterfacePass::Draw(Screen::Width(), Screen::Height());
    PassClock::Mark("interface");
    PassClock::EndFrame();
    // Read after the interface is drawn, so that the captured picture shows it too.
    if (ScreenCapture::Pending())
        ScreenCapture::Deliver(ScreenCapture::ReadWindow(Screen::Width(), Screen::Height()));
    return {renderer.Stats().drawCalls + interface.drawCalls, renderer.Stats().triangles + interface.triangles};
}

} // namespace fc
