/*
 * Starts the level's lighting and completes it in a callback. `LoadLighting` gives `SceneLoaded`
 * to the scenario switcher, which sets the light, the fog and the street lamps for the current
 * hour. `LoadLevelQuality` makes the quality and material managers, and `SceneLoaded` does not
 * count on that having happened.
 */
#include "game/city/level/LevelManager.h"

#include "engine/render/Camera.h"
#include "engine/render/lighting/Environment.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/StreetLights.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/cameras/CameraManager.h"

// The level's lighting: the scenario of the hour, the quality sets, the shared materials, the lamps and the sky.
namespace fc {

void LevelManager::LoadLighting() {
    const GameStatusTracker& status = GameStatus();
    // The callback holds `this`, so it must not run once the level is gone; the switcher sits on
    // the level's own object.
    lightingScenarioSwitcher = LightingScenarioSwitcher::Add(
        Owner(), [this] { SceneLoaded(); }, ToInt(status.timeOfDay), status.gameType == GameType::Multiplayer);
}

void LevelManager::LoadLevelQuality() {
    const GameStatusTracker& status = GameStatus();
    // The cameras and the car are dereferenced, so both must be made before this call.
    levelQualityManager = Owner().AddComponent<LevelQualityManager>().Initialize(
        currentQualityLevel, *cameraManager, *playerCar, status.CurrentCity(), status.timeOfDay, isRaining);
    materialsManager = Owner().GetOrAddComponent<MaterialsManager>().Initialize(status.CurrentCity(), status.timeOfDay);
}

void LevelManager::SceneLoaded() {
    AssetsLoaderManager::TriggerMiddleTransitionReachedEvent();
    if (levelQualityManager)
        levelQualityManager->SetDirectionalLight(currentQualityLevel);
    if (cameraManager)
        Environment::Current().fogEnd = cameraManager->GetActiveCamera().farClip;
    const GameStatusTracker& status = GameStatus();
    StreetLights{roadsHolder, additionalReadElements, currentQualityLevel}.Apply(status.timeOfDay, status.CurrentCity(),
                                                                                 isRaining);
}

void LevelManager::SwitchLightsOnLampost(bool on, bool haloRemain) {
    // `StreetLights` is built for this one call from the level's current fields, so no lamp state
    // is kept here between calls.
    StreetLights{roadsHolder, additionalReadElements, currentQualityLevel}.SwitchLightsOnLampost(on, haloRemain);
}

} // namespace fc
