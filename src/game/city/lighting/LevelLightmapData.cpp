/*
 * Switches the city's lighting between stored scenarios. Each switch unloads the old companion
 * scene, loads the new one beside the city, then puts the scenario's light probes and lightmap
 * into the current Environment. PrepareLightProbeArrays has to run first, since the probes are
 * taken from the arrays it fills.
 */
#include "game/city/lighting/LevelLightmapData.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/core/util/ExtensionMethods.h"

namespace fc {

void LevelLightmapData::PrepareLightProbeArrays() {
    lightProbesRuntime.clear();
    // Adds an entry even for a scenario without stored data, so that positions keep matching
    // scenario indices.
    for (int index = 0; index < lightingScenariosCount; ++index)
        lightProbesRuntime.push_back(DeserializeLightProbes(index));
}

std::vector<LightProbe> LevelLightmapData::DeserializeLightProbes(int index) const {
    std::vector<LightProbe> probes;
    const auto& scenarios = sceneLightningData.lightingScenariosData;
    if (index >= std::ssize(scenarios))
        return probes;
    for (const SphericalHarmonics& stored : scenarios[index].lightProbes) {
        LightProbe& probe = probes.emplace_back();
        for (int channel = 0; channel < 3; ++channel)
            for (int k = 0; k < 9; ++k)
                probe.coefficients[channel * 9 + k] = stored.coefficients[channel * 9 + k];
    }
    return probes;
}

Routine LevelLightmapData::LoadLightingScenario(int index) {
    if (index == currentLightingScenario)
        co_return;
    // On the first load there is no previous scenario, so it is set to the new one. Both names are
    // then equal and nothing is unloaded.
    previousLightingScenario = currentLightingScenario == -1 ? index : currentLightingScenario;
    // Set before the wait, because SwitchSceneCoroutine reads it for the probes.
    currentLightingScenario = index;
    const auto nameOf = [this](int scenario) {
        return scenario >= 0 && scenario < std::ssize(lightingScenesNames) ? lightingScenesNames[scenario]
                                                                           : std::string();
    };
    co_await SwitchSceneCoroutine(nameOf(previousLightingScenario), nameOf(currentLightingScenario));
    // The companion scene's atmosphere is the one in force now.
    Environment::Current().lightMap = LoadLightmaps(index);
}

// The names are taken by value so that the coroutine keeps its own copies while it is suspended.
Routine LevelLightmapData::SwitchSceneCoroutine(std::string sceneToUnload, std::string sceneToLoad) {
    if (!sceneToUnload.empty() && sceneToUnload != sceneToLoad)
        co_await ExtensionMethods::AsTask(Scenes::Unload(sceneToUnload));
    // Its atmosphere is in force from the moment it is enabled. The city stays the active scene: whatever the level
    // makes later (traffic, people) must not end with the hour.
    if (!sceneToLoad.empty())
        co_await ExtensionMethods::AsTask(Scenes::Load(sceneToLoad, LoadMode::Additive));
    LoadLightProbes(currentLightingScenario);
}

std::shared_ptr<const LightMap> LevelLightmapData::LoadLightmaps(int index) const {
    const auto& scenarios = sceneLightningData.lightingScenariosData;
    // A null result still replaces the lightmap in force, whereas missing probes leave the earlier
    // ones in place.
    if (index >= std::ssize(scenarios) || scenarios[index].lightmaps.empty()) {
        Log::Warning("No lightmaps stored in scenario {}", index);
        return nullptr;
    }
    return scenarios[index].lightmaps.front();
}

void LevelLightmapData::LoadLightProbes(int index) {
    if (index < 0 || index >= std::ssize(lightProbesRuntime)) {
        Log::Warning("Warning, error when trying to load lightprobes for scenario {}", index);
        return;
    }
    Environment::Current().lightProbes = lightProbesRuntime[index];
}

} // namespace fc
