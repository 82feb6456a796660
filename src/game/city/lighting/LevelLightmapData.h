#pragma once

#include "engine/render/lighting/Environment.h"
#include "engine/scene/Component.h"
#include "game/city/lighting/LightingScenarioData.h"

#include <string>
#include <vector>

namespace fc {

/// The lighting scenarios of a city scene, one for each TimeOfDay. Each has a small companion scene that holds its
/// sky, fog and real-time lights, and the light maps and probes that the city was baked with at that hour.
class LevelLightmapData : public Component {
public:
    void Start() override { PrepareLightProbeArrays(); }

    /// Applies a scenario over the next frames: swaps the companion scenes, then sets probes and light maps.
    /// Asking for the scenario in force does nothing.
    Routine LoadLightingScenario(int index);

    SceneLightningData sceneLightningData;
    /// The companion scene of each scenario.
    std::vector<std::string> lightingScenesNames;
    int lightingScenariosCount = 0;
    int currentLightingScenario = -1;
    int previousLightingScenario = -1;
    /// Made from the stored probes when the scene starts, one list for each scenario.
    std::vector<std::vector<LightProbe>> lightProbesRuntime;

private:
    Routine SwitchSceneCoroutine(std::string sceneToUnload, std::string sceneToLoad);
    /// Null when the scenario has none.
    std::shared_ptr<const LightMap> LoadLightmaps(int index) const;
    void LoadLightProbes(int index);
    void PrepareLightProbeArrays();
    std::vector<LightProbe> DeserializeLightProbes(int index) const;
};

} // namespace fc
