#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/vehicle/sound/CarSounds.h"

#include <vector>

namespace fc {

class AudioSource;
class Axles;
class CarController;
class CarDynamics;
class Drivetrain;
class PhysicMaterials;
struct Collision;

/// The car's noises other than its engine note: starter, hard braking, gear changes, wind, skidding tyres, scraping
/// metal, suspension knocks and rolling on loose ground. The driving controller steps it.
class SoundController final : public Component {
public:
    void InitializeSoundController(float volume, const CarSounds& carSounds, CarController& controller,
                                   CarDynamics& dynamics, Drivetrain& carDrivetrain, Axles& carAxles);
    /// Once a frame, before the engine note. While paused, every loop is silent.
    void SoundControllrUpdate(bool isPaused);
    /// In each step, after the drivetrain and the drag.
    void SoundControllrFixedUpdate();
    /// A wheel's suspension came back from a hard knock.
    void SuspensionSound();

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    float startEngineVolume = 0.6f, startEnginePitch = 1, brakeNoiseVolume = 0.2f, suspensionVolume = 0.5f;
    float skidVolume = 1, skidPitchFactor = 1, scrapeNoiseVolume = 0.1f, ABSTriggerVolume = 0.2f;
    float shiftTriggerVolume = 0.2f, windVolume = 1;

    AudioSource* WindSource() const { return windSource; }
    const std::vector<Ref<AudioSource>>& SkidSources() const { return skidSources; }

private:
    AudioSource& CreateAudioSource(const CarSounds::Clip& clip, bool loop, bool playImmediately, Vec3 position,
                                   bool increaseVolume);
    void CreateRollingSources();
    void SilenceLoops();
    void PlayWheel(std::size_t index);
    /// How loud a touch scrapes: grazing ones loudly, head-on ones hardly at all.
    float Scrape(const Collision& collision, float divider) const;

    CarSounds clips;
    float masterVolume = 1;
    bool playsounds = true, rimScraping = false, engineIsRunning = false;
    int canHearBrakeSound = 0;

    Ref<AudioSource> engineThrottleSource, engineNoThrottleSource, startEngineSource, brakeNoiseSource;
    Ref<AudioSource> suspensionSource, scrapeNoiseSource, ABSTriggerSource, shiftTriggerSource, windSource;
    std::vector<Ref<AudioSource>> skidSources, rollingNoiseSources;

    Ref<CarController> carController;
    Ref<CarDynamics> cardynamics;
    Ref<Drivetrain> drivetrain;
    Ref<Axles> axles;
    Ref<PhysicMaterials> physicMaterials;
};

} // namespace fc
