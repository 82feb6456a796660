#include "play/PlayTest.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {

Json PlayTest::Do(std::string_view script) {
    Json answer;
    for (const std::string_view command : Split(script, ';')) {
        answer = driver->Execute(command);
        if (!answer["ok"])
            throw std::runtime_error(fmt::format("'{}' failed: {}\nin {}", Trim(command), answer["error"].dump(),
                                                 driver->Execute("state").dump()));
    }
    return answer;
}

std::string PlayTest::TextOf(std::string_view widget) {
    for (const ui::WidgetInfo& each : ui::VisibleWidgets())
        if (each.name == widget)
            return each.text;
    throw std::runtime_error(fmt::format("{} is not on the screen", widget));
}

void PlayTest::EnterCity(GameCities city, TimeOfDay timeOfDay) {
    driver->session.Start();
    ASSERT_TRUE(driver->session.RunUntil([] { return GameObject::FindComponent<GameManager>() != nullptr; }, 30));
    GameManager& game = *GameManager::Instance();
    game.CancelInvoke("LoadGraphics");
    game.GameStatus().gameType = GameType::FreeRide;
    game.GameStatus().timeOfDay = timeOfDay;
    game.GameStatus().SetCurrentCity(city);
    Scenes::Load(EnumName(city));
    ASSERT_TRUE(driver->session.RunUntil([] { return LevelManager::Instance() != nullptr; }, 30));
}

void PlayTest::Restart() {
    driver.reset();
    driver = std::make_unique<drive::Driver>(settings);
}

} // namespace fc
