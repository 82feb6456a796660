#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace fc {

class LevelLightmapData;

/// Loads the lighting scenario of the level's hour, and later the next one, back and forth: Midday, SunsetSunrise,
/// Night, SunsetSunrise, Midday... Every load ends by calling the completion method.
class LightingScenarioSwitcher : public Component {
public:
    /// Null when the scene has no scenarios; the completion method is then called a moment later all the same.
    static LightingScenarioSwitcher* Add(GameObject& owner, std::function<void()> completeMethod, int defaultScenario,
                                         bool usePhoton);
    /// Moves on to the next scenario, starts loading it and gives its index at once. A switch while a load is under
    /// way is carried out when that load has ended, so two loads never overlap.
    int SwitchLightmap();
    bool IsLoading() const { return loading && routine.IsRunning(); }

    Ref<LevelLightmapData> LocalLevelLightmapData;
    int LightingScenarioSelector = 0;
    int lightingScenariosCount = 0;
    std::function<void()> CompleteMethod;
    int direction = 1;

private:
    static constexpr float kMissingScenariosDelaySeconds = 0.1f;

    Routine LoadLightmap();
    void TriggerCompleteMethodError();

    RoutineHandle routine;
    /// Cleared before the completion method, which may ask for the next hour at once.
    bool loading = false;
};

} // namespace fc
