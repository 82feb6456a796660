#include "drive/Session.h"

#include "engine/core/Device.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/storage/Disk.h"
#include "engine/ui/Inspector.h"
#include "game/city/level/LevelManager.h"

#include <chrono>
#include <ctime>

namespace fc::drive {

Session::Session(SessionSettings given) : settings(std::move(given)), startTime{double(std::time(nullptr))} {
    std::string stored;
    Disk::Real().Read(ClockPath(), stored);
    startTime = DateTime::Parse(stored).value_or(startTime);
}

Session::~Session() {
    Disk::Real().Write(ClockPath(), (game ? WallClock::Now() : startTime).ToText());
}

void Session::Start() {
    if (game)
        return;
    game = std::make_unique<Game>(GameSettings{{settings.dataFolder, settings.seed, startTime}, settings.roomServer});
    Screen::SetSize(settings.width, settings.height);
    // The machine must not choose the language or the quality, or runs would differ between machines.
    Global<Device>().language = "en";
    Global<Device>().memoryMb = 8000;
    pacer = {};
    RunFrame();
}

void Session::RunFrame() {
    const auto started = std::chrono::steady_clock::now();
    game->RunFrame(settings.realtime ? pacer.NextFrame(kFramesPerSecond) : 1.0f / kFramesPerSecond);
    // Frames are drawn only on demand, and a picture that the game takes of itself is such a demand.
    if (ScreenCapture::Pending())
        Draw();
    TimeCityLoad(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

void Session::NoteClick() {
    sinceClick = 0;
}

void Session::TimeCityLoad(double frameSeconds) {
    // A window shows a frame at most 60 times a second, so a quick frame still keeps the player waiting that long;
    // with --realtime the pacer has waited already.
    sinceClick += settings.realtime ? frameSeconds : std::max(frameSeconds, 1.0 / kFramesPerSecond);
    LevelManager* level = LevelManager::Instance();
    if (!level || level == timedLevel.Get())
        return;
    // Drivable once the loading screen has gone: something of the HUD or of its first popup takes a press.
    const std::vector<ui::WidgetInfo> widgets = ui::VisibleWidgets();
    if (std::ranges::none_of(widgets, &ui::WidgetInfo::pressable))
        return;
    timedLevel = level;
    OpenWindow(); // a player's window opened with the game, not with the city
    const auto started = std::chrono::steady_clock::now();
    Draw();
    const double drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    cityLoadSeconds = sinceClick + drawSeconds;
}

void Session::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    const DateTime end = WallClock::Now() + (seconds - 0.5 / kFramesPerSecond);
    while (!condition()) {
        if (WallClock::Now() >= end || HasQuit())
            return false;
        RunFrame();
    }
    return true;
}

void Session::Skip(double seconds) {
    if (game)
        WallClock::Advance(seconds);
    else
        startTime = startTime + seconds;
}

void Session::OpenWindow() {
    if (!window) {
        window = std::make_unique<Window>(WindowSettings{"Fare Crest", settings.width, settings.height, true});
        renderer = std::make_unique<Renderer>();
    }
}

RenderStats Session::Draw() {
    OpenWindow();
    const RenderStats stats = Game::Draw(*renderer);
    window->Finish();
    return stats;
}

RenderStats Session::DrawOverlapped() {
    OpenWindow();
    const RenderStats stats = Game::Draw(*renderer, [&] { window->Finish(); });
    window->Flush();
    return stats;
}

Bitmap Session::Capture() {
    Draw();
    return window->Capture();
}

} // namespace fc::drive
