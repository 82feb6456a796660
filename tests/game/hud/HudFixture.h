#pragma once

#include "content/cities/CityScenes.h"
#include "game/city/level/LevelManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/hud/InGameInterface.h"
#include "support/GameTest.h"

namespace fc {

/// A free drive in a city scene that was opened directly, as the menus will open it.
class HudFixture : public GameTest {
protected:
    void AddTestContent() override { content::RegisterCityScenes(); }

    /// `firstRun` leaves the first-run popups to come.
    void Drive(GameCities city = GameCities::Miami, bool firstRun = false, GameType type = GameType::FreeRide) {
        if (!GameManager::Exists())
            StartGame();
        Status().gameType = type;
        Status().SetCurrentCity(city);
        if (!firstRun)
            Status().MarkAsSeen(ShowOneTime::ControlSelect);
        Scenes::LoadNow(EnumName(city));
        ASSERT_TRUE(RunUntil([] { return Hud() && (Hud()->ButtonsAreEnabled() || Hud()->IsCovered()); }, 10))
            << "the HUD never came up";
        // The city's lighting loads over the next frames, and the controls are built once more after it.
        RunFor(1);
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static InGameInterface* Hud() {
        GameObject* object = GameObject::Find("InGameInterface");
        return object ? object->GetComponent<InGameInterface>() : nullptr;
    }
};

} // namespace fc
