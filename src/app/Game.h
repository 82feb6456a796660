#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace fc {

struct GameSettings {
    EngineSettings engine;
    /// HOST:PORT; empty leaves the choice to services.json.
    std::string roomServer;
};

/// The whole game, from its intro on. The window, the sound card and the pace are left to the program around it.
class Game {
public:
    explicit Game(const GameSettings& settings);

    void RunFrame(float seconds) { engine.RunFrame(seconds); }
    /// Draws the world and the interface over it, at the size of the Screen.
    /// `beforeWindow` is called right before the window's picture is first touched (see Renderer::DrawFrame).
    static RenderStats Draw(Renderer& renderer, const std::function<void()>& beforeWindow = {});

private:
    Engine engine;
};

} // namespace fc
