#pragma once

#include "game/vehicle/sound/EngineSound.h"
#include "game/vehicle/sound/EngineSoundName.h"
#include "game/vehicle/sound/SimulatedEngineAudible.h"

namespace fc {

/// A bench for listening to an engine-sound set without a car. Its fields may be changed at any time.
class CarSoundsPlayground final : public Component {
public:
    EngineSoundName soundName{};
    bool engineOn = false;
    bool sportMode = false;
    float minRPM = 1000;
    float maxRPM = 5000;
    float maxPowerRPM = 5000;
    /// 0 at `minRPM`, 1 at `maxRPM`.
    float RPM = 0;
    float throttle = 0;
    /// Imposed on every set that is initialised while the bench runs.
    EngineBandScales bandScales;
    /// Set it to have the set loaded anew, so that changed rpm limits and scales take effect.
    bool reload = false;

    void OnCreate() override;
    void Update() override;

private:
    void DriveSimulatedEngine();
    void LoadSound();

    SimulatedEngineAudible engineAudible;
    EngineSoundName lastSound{};
    Ref<EngineSound> engineSound;
};

} // namespace fc
