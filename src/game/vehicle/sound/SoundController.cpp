/*
 * Gives each noise, or each wheel's share of it, a child object with its own AudioSource, then
 * steers the loops mainly by volume. InitializeSoundController must run first, since Start and
 * both updates use the references it stores. The frame update records the pause state and handles
 * brakes and starter; the physics step reads that state and handles gear changes, wind and wheels.
 * Scraping rims and collisions share one source, and rimScraping keeps the end of a collision from
 * muting a rim.
 */
#include "game/vehicle/sound/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/CarController.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"
#include "game/vehicle/physics/chassis/PhysicMaterials.h"
#include "game/vehicle/physics/chassis/Wheel.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"

namespace fc {
namespace {

/// One hard stop in so many, on average, makes no noise.
constexpr int kBrakeChances = 5;
constexpr float kHardBrakingKmh = 60;
constexpr float kWindPerMetrePerSecond = 0.006f;
constexpr float kSkidPerSlip = 0.00875f / 3;
constexpr float kQuietest = 0.01f;
constexpr float kCloseMinDistance = 5;

int BrakeChance() {
    return Random().Range(0, kBrakeChances);
}

/// How loudly a wheel rolls or scrapes on loose ground, from its spin and its slip.
float Rumble(const Wheel& wheel, float perSpin, float perSlip) {
    return std::min(std::abs(wheel.angularVelocity) * perSpin + std::abs(wheel.slipVelo) * perSlip, 1.0f);
}

} // namespace

// Call once: a second run would append another set of skid sources, while PlayWheel pairs them
// with allWheels by index.
void SoundController::InitializeSoundController(float volume, const CarSounds& carSounds, CarController& controller,
                                                CarDynamics& dynamics, Drivetrain& carDrivetrain, Axles& carAxles) {
    masterVolume = volume;
    clips = carSounds;
    carController = controller;
    cardynamics = dynamics;
    drivetrain = carDrivetrain;
    axles = carAxles;
    canHearBrakeSound = BrakeChance();

    // The engine is heard through its own note; these two only keep their places.
    engineThrottleSource = CreateAudioSource(clips.engineThrottle, true, true, {}, true);
    engineNoThrottleSource = CreateAudioSource(clips.engineNoThrottle, true, true, {}, true);
    brakeNoiseSource = CreateAudioSource(clips.brakeNoise, true, true, {}, false);
    suspensionSource = CreateAudioSource(clips.suspension, false, true, {}, false);
    suspensionSource->volume = 0;
    startEngineSource = CreateAudioSource(clips.startEngine, true, false, {}, false);
    startEngineSource->volume = masterVolume * startEngineVolume;
    startEngineSource->pitch = startEnginePitch;
    for (const Wheel* wheel : axles->allWheels)
        skidSources.emplace_back(CreateAudioSource(clips.skid, true, true, wheel->Owner().LocalPosition(), false));
    scrapeNoiseSource = CreateAudioSource(clips.scrapeNoise, false, false, {}, false);
    ABSTriggerSource = CreateAudioSource(clips.ABSTrigger, false, false, {}, false);
    ABSTriggerSource->volume = masterVolume * ABSTriggerVolume;
    shiftTriggerSource = CreateAudioSource(clips.shiftTrigger, false, false, {}, false);
    shiftTriggerSource->volume = masterVolume * shiftTriggerVolume;
    windSource = CreateAudioSource(clips.wind, true, true, {}, false);
    for (Wheel* wheel : axles->allWheels)
        wheel->knocked.Add(this, &SoundController::SuspensionSound);
}

// Without PhysicMaterials there are no rolling sources, and PlayWheel skips the ground noises. The
// emptiness check keeps a second call from doubling them.
void SoundController::Start() {
    physicMaterials = Owner().GetComponent<PhysicMaterials>();
    if (physicMaterials && rollingNoiseSources.empty())
        CreateRollingSources();
}

// The grass clip is only a starting value; PlayWheel sets the clip for the ground before it plays
// one.
void SoundController::CreateRollingSources() {
    for (const Wheel* wheel : axles->allWheels)
        rollingNoiseSources.emplace_back(
            CreateAudioSource(clips.rollingNoiseGrass, true, false, wheel->Owner().LocalPosition(), false));
}

// A loop is zeroed before Play, so it stays unheard until someone sets its level; scaling by
// masterVolume then affects only the sources that don't loop. increaseVolume raises minDistance,
// not the volume.
AudioSource& SoundController::CreateAudioSource(const CarSounds::Clip& clip, bool loop, bool playImmediately,
                                                Vec3 position, bool increaseVolume) {
    GameObject& holder = Owner().CreateChild("audio", position);
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.clip = clip;
    source.spatial = true;
    if (increaseVolume)
        source.minDistance = kCloseMinDistance;
    source.loop = loop;
    if (loop)
        source.volume = 0;
    if (playImmediately)
        source.Play();
    source.volume *= masterVolume;
    return source;
}

void SoundController::SoundControllrUpdate(bool isPaused) {
    playsounds = !isPaused;
    // Sounds run on in real time, and no step comes while the game stands still to quieten them.
    if (isPaused)
        return SilenceLoops();

    // Needs the brake fully on and a draw above 0. The draw is kept while this holds, so a new one
    // can't cut the noise off in mid-stop.
    const bool hardBraking =
        carController->veloKmh >= kHardBrakingKmh && carController->brake == 1 && canHearBrakeSound > 0;
    if (hardBraking) {
        float tread = 0;
        for (const Wheel* wheel : axles->allWheels)
            tread += wheel->wheelTireVelo;
        // The max avoids dividing by zero without wheels. The level peaks at a mean of 10; a mean
        // of 6 gives 0.6 * 0.2 = 0.12 at master volume 1 and the default brakeNoiseVolume.
        tread /= std::max<float>(1, static_cast<float>(axles->allWheels.size()));
        brakeNoiseSource->volume = masterVolume * std::min(std::abs(tread) * 0.1f, 1.0f) * brakeNoiseVolume;
    } else {
        brakeNoiseSource->volume = 0;
        canHearBrakeSound = BrakeChance();
    }

    // The starter may sound only while the engine is switched on and below minRPM. engineIsRunning
    // latches as cranking begins and clears on switching off, so the starter begins at most once
    // per switch-on.
    if (!drivetrain->startEngine || drivetrain->rpm >= drivetrain->engine.minRPM) {
        startEngineSource->Stop();
    } else if (!std::exchange(engineIsRunning, true) && !startEngineSource->IsPlaying()) {
        startEngineSource->Play();
    }
    if (!drivetrain->startEngine)
        engineIsRunning = false;
}

// Muting leaves the loops playing, so later updates need only raise their volumes; the starter is
// stopped outright.
void SoundController::SilenceLoops() {
    for (AudioSource* source : {engineThrottleSource.Get(), engineNoThrottleSource.Get(), brakeNoiseSource.Get(),
                                windSource.Get(), scrapeNoiseSource.Get()})
        source->volume = 0;
    for (const auto* sources : {&skidSources, &rollingNoiseSources})
        for (AudioSource* source : *sources)
            source->volume = 0;
    startEngineSource->Stop();
}

void SoundController::SoundControllrFixedUpdate() {
    if (!playsounds) {
        engineThrottleSource->volume = engineNoThrottleSource->volume = 0;
        return;
    }
    // Cleared here so that one shift gives one sound. The pause check comes first, so a request
    // made during a pause waits for the next unpaused step.
    if (drivetrain->shiftTriggered) {
        shiftTriggerSource->PlayOneShot(clips.shiftTrigger);
        drivetrain->shiftTriggered = false;
        drivetrain->soundPlayed = true;
    }
    // At 50 m/s, with both volumes at 1, this gives 50 * 0.006 = 0.3.
    windSource->volume = Clamp01(masterVolume * std::abs(cardynamics->velo) * windVolume * kWindPerMetrePerSecond);

    rimScraping = false;
    for (std::size_t index = 0; index < axles->allWheels.size() && index < skidSources.size(); ++index)
        PlayWheel(index);
}

void SoundController::PlayWheel(std::size_t index) {
    const Wheel& wheel = *axles->allWheels[index];
    AudioSource& skid = *skidSources[index];
    skid.pitch = skidPitchFactor;
    // The floor is tested after masterVolume is applied: at 1, a slip below about 3.4 is silent,
    // and a lower master volume raises that threshold.
    const float skidding = std::min(skidVolume, std::abs(wheel.slipVelo) * kSkidPerSlip) * masterVolume;
    skid.volume = skidding > kQuietest ? skidding : 0;

    if (wheel.rimScraping) {
        rimScraping = true;
        scrapeNoiseSource->volume = masterVolume * Rumble(wheel, 0.01f, 0.035f) * scrapeNoiseVolume;
        scrapeNoiseSource->loop = true;
        if (!scrapeNoiseSource->IsPlaying())
            scrapeNoiseSource->Play();
    } else {
        scrapeNoiseSource->loop = false;
    }

    if (!physicMaterials || index >= rollingNoiseSources.size())
        return;
    AudioSource& rolling = *rollingNoiseSources[index];
    const PhysicMaterial* ground = wheel.physicMaterial.get();
    if (!ground || ground == physicMaterials->track.get()) {
        rolling.volume = 0;
        return;
    }
    const bool offRoad = ground == physicMaterials->offRoad.get();
    const CarSounds::Clip clip = ground == physicMaterials->grass.get()  ? clips.rollingNoiseGrass
                                 : ground == physicMaterials->sand.get() ? clips.rollingNoiseSand
                                 : offRoad                               ? clips.rollingNoiseOffroad
                                                                         : nullptr;
    if (!clip)
        return;
    rolling.clip = clip;
    // Off-road ground answers more weakly: spin 40 and slip 5 give 0.2 + 0.05 = 0.25, against 0.4
    // + 0.175 = 0.575 on grass or sand.
    const float volume = (offRoad ? Rumble(wheel, 0.005f, 0.01f) : Rumble(wheel, 0.01f, 0.035f)) * masterVolume;
    rolling.volume = volume;
    if (!rolling.IsPlaying())
        rolling.Play();
    // A faint or airborne wheel is muted, not stopped, so its noise can return without a restart.
    if (volume <= kQuietest || !wheel.onGroundDown)
        rolling.volume = 0;
    // Rumble replaces the skid on loose ground, so this must follow the skid volume set above.
    skid.volume = 0;
}

// A knock that arrives while another is still sounding is dropped.
void SoundController::SuspensionSound() {
    if (suspensionSource->IsPlaying())
        return;
    suspensionSource->volume = suspensionVolume;
    suspensionSource->Play();
}

// At speed 8 along the surface, grazing is 1 and the default scrapeNoiseVolume gives 0.8 with the
// divider 1 of a first touch, but 0.08 with the 10 of lasting contact. Head-on, the dot product is
// 1 in size and the result 0.
float SoundController::Scrape(const Collision& collision, float divider) const {
    if (!collision.contact)
        return 0;
    const float speed = Length(collision.relativeVelocity);
    // Near standstill the zero vector avoids a division by almost nothing; the tiny speed still
    // keeps the result near 0.
    const Vec3 direction = speed > 0.00001f ? collision.relativeVelocity / speed : Vec3{};
    const float grazing = 1 - std::abs(Dot(collision.contact->normal, direction));
    return Clamp(speed / divider * grazing * scrapeNoiseVolume, 0, 1);
}

void SoundController::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.thisCollider.Layer();
    if (!playsounds || !collision.contact || layer == GameLayers::wheelLayer || scrapeNoiseSource->IsPlaying())
        return;
    scrapeNoiseSource->volume = Scrape(collision, 1) * masterVolume;
    scrapeNoiseSource->loop = false;
    scrapeNoiseSource->Play();
}

void SoundController::OnCollisionStay(const Collision& collision) {
    scrapeNoiseSource->volume = Scrape(collision, 10) * masterVolume;
    scrapeNoiseSource->loop = true;
    if (!scrapeNoiseSource->IsPlaying())
        scrapeNoiseSource->Play();
}

void SoundController::OnCollisionExit(const Collision&) {
    // PlayWheel is using the shared source for a rim, so it must not be muted here.
    if (rimScraping)
        return;
    scrapeNoiseSource->volume = 0;
    scrapeNoiseSource->loop = false;
}

} // namespace fc
