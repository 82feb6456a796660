/*
 * Feeds an engine-sound set from a simulated engine, whose values are rewritten from the public
 * fields in each frame before the sound reads them.
 */
#include "game/vehicle/sound/CarSoundsPlayground.h"

#include "engine/core/Global.h"
#include "engine/scene/Template.h"

namespace fc {

void CarSoundsPlayground::OnCreate() {
    DriveSimulatedEngine();
    LoadSound();
}

void CarSoundsPlayground::Update() {
    // Must come before `LoadSound`, because a set reads the scales only while it is initialised.
    Global<EngineBandScales>() = bandScales;
    DriveSimulatedEngine();
    // The exchange stands first so that the flag is cleared even when the name has changed too.
    if (std::exchange(reload, false) || soundName != lastSound)
        LoadSound();
    if (engineSound) {
        engineSound->UpdateEngineSounds(false);
        engineSound->SetVolumeIfSportMode(sportMode);
    }
}

void CarSoundsPlayground::DriveSimulatedEngine() {
    engineAudible.StartEngineValue = engineOn;
    engineAudible.MaxRPMValue = maxRPM;
    engineAudible.MaxPowerRPMValue = maxPowerRPM;
    engineAudible.MinRPMValue = minRPM;
    engineAudible.ThrottleValue = throttle;
    engineAudible.RMPValue = Lerp(minRPM, maxRPM, RPM);
}

void CarSoundsPlayground::LoadSound() {
    if (engineSound)
        DestroyImmediate(&engineSound->Owner());
    // Recorded before the set is created, so a name that yields no set is not tried again in every
    // frame.
    lastSound = soundName;
    if (GameObject* set = Instantiate("CarSoundsPrefabs/" + EnumName(soundName), &Owner()))
        engineSound = set->Require<EngineSound>().Initialize(engineAudible, 1);
}

} // namespace fc
