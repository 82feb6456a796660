#pragma once

#include "content/Content.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspector.h"
#include "game/core/GameManager.h"
#include "support/EngineTest.h"

namespace fc {

/// An engine with the game's content. `StartGame` runs the start sequence but opens no scene or screen of its own.
class GameTest : public EngineTest {
protected:
    void StartGame() {
        // The machine that runs the tests must not choose their language or quality.
        Global<Device>().language = "en";
        Global<Device>().memoryMb = 8000;
        content::RegisterContent();
        AddTestContent();
        Scenes::LoadNow("MainScene");
        RunFrames();
        Game().CancelInvoke("LoadGraphics");
    }

    void RestartGame(double secondsLater = 0) {
        RestartEngine(secondsLater);
        StartGame();
    }

    /// Runs before each start, after the game's own content is registered.
    virtual void AddTestContent() {}

    static GameManager& Game() { return *GameManager::Instance(); }
    static GameStatusTracker& Status() { return Game().GameStatus(); }

    /// The centre of the widget, if a finger could press it now.
    static std::optional<Vec2> PressablePoint(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name && widget.pressable)
                return widget.box.Center();
        return std::nullopt;
    }

    [[nodiscard]] bool WaitFor(std::string_view name, float seconds = 10) {
        return RunUntil([name] { return PressablePoint(name).has_value(); }, seconds);
    }

    /// Waits for the widget and taps it as a player would.
    void Click(std::string_view name) {
        ASSERT_TRUE(WaitFor(name)) << name << " never became pressable";
        TapAt(*PressablePoint(name));
    }

    void TapAt(Vec2 point) {
        for (const auto action : {PointerEvent::Action::Down, PointerEvent::Action::Up}) {
            Input::Post(PointerEvent{.action = action, .position = point});
            RunFrames();
        }
    }

    void PressBack() {
        for (const bool down : {true, false}) {
            Input::Post(KeyEvent{.key = "Escape", .down = down});
            RunFrames();
        }
    }
};

} // namespace fc
