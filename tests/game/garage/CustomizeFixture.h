#pragma once

#include "engine/render/ScreenCapture.h"
#include "engine/ui/draw/InterfacePass.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/garage/CustomizeInterface.h"
#include "game/garage/GarageManager.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace fc {

/// The showroom with the customisation screen up, over the player's starting taxi.
class CustomizeFixture : public GameTest {
protected:
    void OpenCustomization(int money = 200000, int coins = 5000) {
        OpenScreen("CustomizeInterface", "PerformanceTab", money, coins);
    }

    /// Opens that screen of the showroom, once it shows that widget.
    void OpenScreen(const char* screen, std::string_view widget, int money = 200000, int coins = 5000) {
        if (!GameManager::Instance())
            StartGame();
        Status().SetTotalMoney(money);
        Status().SetTotalCoins(coins);
        Game().AssetsLoader().Load("Garage", screen, InterfaceLoadingType::UseLoadingScreen);
        ASSERT_TRUE(WaitFor(widget)) << screen << " comes up";
        ASSERT_TRUE(RunUntil([] { return !GarageManager::Instance()->InstantiateIsRuning(); }, 10));
        RunFor(0.5f);
    }

    static GarageManager& Garage() { return *GarageManager::Instance(); }
    static std::string CurrentScreen() { return Game().AssetsLoader().GetCurrentInterface()->Name(); }
    static CustomizeInterface& Customize() {
        return Game().AssetsLoader().GetCurrentInterface()->Require<CustomizeInterface>();
    }

    /// Clicks and lets the slides and the showroom settle.
    void ClickAndSettle(std::string_view name, float seconds = 0.6f) {
        Click(name);
        RunFor(seconds);
    }

    static ui::Box BoxOf(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name && widget.pressable)
                return widget.box;
        ADD_FAILURE() << name << " cannot be pressed";
        return {};
    }

    /// Taps where the widget is shown, whether or not it takes the press, as a player may.
    void TapOn(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name) {
                TapAt(widget.box.Center());
                return;
            }
        ADD_FAILURE() << name << " is not on the screen";
    }

    /// Presses the widget's centre and slides to the fraction of its rectangle from the top left.
    void Drag(std::string_view name, Vec2 fraction) {
        ASSERT_TRUE(WaitFor(name)) << name;
        const ui::Box box = BoxOf(name);
        Input::Post(PointerEvent{.action = PointerEvent::Action::Down, .position = box.Center()});
        RunFrames();
        const Vec2 end = box.At({fraction.x, 1 - fraction.y});
        for (int frame = 1; frame <= 4; ++frame) {
            Input::Post(
                PointerEvent{.action = PointerEvent::Action::Move, .position = Lerp(box.Center(), end, frame / 4.f)});
            RunFrames();
        }
        Input::Post(PointerEvent{.action = PointerEvent::Action::Up, .position = end});
        RunFrames();
    }

    /// Replaces the field's text as a player types it.
    void Type(std::string_view field, std::string_view text) {
        Click(field);
        PressKey("End");
        for (int i = 0; i < 16; ++i)
            PressKey("Backspace");
        Input::Post(TextEvent{std::string(text)});
        RunFrames();
        PressKey("Return");
    }

    void PressKey(const char* key) {
        for (const bool down : {true, false}) {
            Input::Post(KeyEvent{.key = key, .down = down});
            RunFrames();
        }
    }

    /// Two taps that reach the game in the same frame.
    void DoubleTapInOneFrame(std::string_view name) {
        ASSERT_TRUE(WaitFor(name)) << name;
        const Vec2 point = BoxOf(name).Center();
        for (int tap = 0; tap < 2; ++tap)
            for (const auto action : {PointerEvent::Action::Down, PointerEvent::Action::Up})
                Input::Post(PointerEvent{.action = action, .position = point});
        RunFrames();
    }

    static Bitmap Shoot(int width = 1280, int height = 720) {
        TestRenderer().DrawFrame(width, height);
        ui::InterfacePass::Draw(width, height);
        return ScreenCapture::ReadWindow(width, height);
    }
};

} // namespace fc
