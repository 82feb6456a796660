#include "game/city/level/LevelManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/Resources.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/stations/CarService.h"
#include "game/city/stations/CarWash.h"
#include "game/city/stations/GasStation.h"
#include "game/core/GameLayers.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/cameras/CameraManager.h"

// The level's lighting: the scenario of the hour, the quality sets, the shared materials, the lamps and the sky.
namespace fc {
namespace {

constexpr std::string_view kPropsLightName = "Directinal_LIght_Realtime_Props";
constexpr std::string_view kRainSkyPath = "Skyboxes/Skybox_Rain";

/// What the street lamps do once an hour has loaded.
enum class Lamps {
    Dark,
    Lit,
    /// Halos only, with a real-time light for the props instead of the lamps' own.
    Halos,
};

Lamps LampsFor(TimeOfDay time, GameCities city, QualityLevel quality) {
    const bool dusk = time == TimeOfDay::SunsetSunrise && city == GameCities::NewYork;
    if (time != TimeOfDay::Night && !dusk)
        return Lamps::Dark;
    return quality > QualityLevel::Low ? Lamps::Lit : Lamps::Halos;
}

void SwitchLampsUnder(const GameObject* holder, bool on, bool haloRemain) {
    if (!holder)
        return;
    for (const GameObject* piece : holder->Children())
        for (PointLightScript* lamp : piece->GetComponentsInChildren<PointLightScript>())
            lamp->SwitchLights(on, haloRemain);
}

template <class Station>
void SwitchStationLights(bool on) {
    for (Station* station : GameObject::FindComponents<Station>())
        station->SwitchLights(on);
}

} // namespace

void LevelManager::LoadLighting() {
    const GameStatusTracker& status = GameStatus();
    lightingScenarioSwitcher = LightingScenarioSwitcher::Add(
        Owner(), [this] { SceneLoaded(); }, ToInt(status.timeOfDay), status.gameType == GameType::Multiplayer);
}

void LevelManager::LoadLevelQuality() {
    const GameStatusTracker& status = GameStatus();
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
    switch (LampsFor(status.timeOfDay, status.CurrentCity(), currentQualityLevel)) {
        case Lamps::Dark: SwitchLightsOnLampost(false, false); break;
        case Lamps::Lit: SwitchLightsOnLampost(true, true); break;
        case Lamps::Halos:
            SwitchLightsOnLampost(false, true);
            // Without it the props keep their baked light; the sky below is set all the same.
            if (const GameObject* props = GameObject::Find(kPropsLightName))
                if (Light* light = props->GetComponent<Light>())
                    light->cullingMask |= MaskOf(GameLayers::carExteriorLayer);
            break;
    }

    if (status.timeOfDay == TimeOfDay::Night && isRaining)
        Environment::Current().skybox = Resources::Load<Material>(kRainSkyPath);
}

void LevelManager::SwitchLightsOnLampost(bool on, bool haloRemain) {
    SwitchLampsUnder(roadsHolder, on, haloRemain);
    SwitchLampsUnder(additionalReadElements, on, haloRemain);
    const bool stationsLit = on && currentQualityLevel > QualityLevel::Low;
    SwitchStationLights<GasStation>(stationsLit);
    SwitchStationLights<CarWash>(stationsLit);
    SwitchStationLights<CarService>(stationsLit);
}

} // namespace fc
