/*
 * Walks a selector up and down the scenario indexes and runs one routine that loads whatever the
 * selector points at. Add finds the scene's LevelLightmapData and starts the first load;
 * SwitchLightmap moves the selector and starts the routine only if none is loading. A running
 * routine compares the selector with what it has just loaded, so it picks up later changes by
 * itself.
 */
#include "game/city/lighting/LightingScenarioSwitcher.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/city/lighting/LevelLightmapData.h"

namespace fc {

LightingScenarioSwitcher* LightingScenarioSwitcher::Add(GameObject& owner, std::function<void()> completeMethod,
                                                        int defaultScenario, bool /*usePhoton*/) {
    auto& switcher = owner.AddComponent<LightingScenarioSwitcher>();
    switcher.CompleteMethod = std::move(completeMethod);
    switcher.LocalLevelLightmapData = GameObject::FindComponent<LevelLightmapData>();
    if (!switcher.LocalLevelLightmapData) {
        Log::Warning("Lightning scenarios not found for this scene");
        // The level still has to hear that its look is ready.
        switcher.Invoke("TriggerCompleteMethodError", kMissingScenariosDelaySeconds,
                        [&switcher] { switcher.TriggerCompleteMethodError(); });
        // The component stays on the owner, because the delayed call above still refers to it.
        return nullptr;
    }
    switcher.LightingScenarioSelector = defaultScenario;
    switcher.lightingScenariosCount = switcher.LocalLevelLightmapData->lightingScenariosCount;
    switcher.routine = switcher.StartRoutine(switcher.LoadLightmap());
    return &switcher;
}

int LightingScenarioSwitcher::SwitchLightmap() {
    // With a single scenario there is nowhere to go.
    if (lightingScenariosCount > 1) {
        LightingScenarioSelector += direction;
        // Past either end the selector turns back without repeating the end: with 3 scenarios, 2 +
        // 1 = 3 becomes 1, then 0, then -1 becomes 1 again.
        if (LightingScenarioSelector > lightingScenariosCount - 1) {
            LightingScenarioSelector = lightingScenariosCount - 2;
            direction = -1;
        }
        if (LightingScenarioSelector < 0) {
            LightingScenarioSelector = 1;
            direction = 1;
        }
    } else {
        LightingScenarioSelector = 0;
    }
    if (!IsLoading())
        routine = StartRoutine(LoadLightmap());
    return LightingScenarioSelector;
}

void LightingScenarioSwitcher::TriggerCompleteMethodError() {
    if (CompleteMethod)
        CompleteMethod();
}

Routine LightingScenarioSwitcher::LoadLightmap() {
    loading = true;
    // A switch during the load changes the selector; it is then loaded in turn.
    int loaded = -1;
    // Only the latest choice counts: two switches during one load skip the scenario between them,
    // and a selector that has come back to `loaded` ends the loop.
    while (LocalLevelLightmapData && loaded != LightingScenarioSelector) {
        loaded = LightingScenarioSelector;
        co_await LocalLevelLightmapData->LoadLightingScenario(loaded);
    }
    loading = false;
    if (CompleteMethod)
        CompleteMethod();
}

} // namespace fc
