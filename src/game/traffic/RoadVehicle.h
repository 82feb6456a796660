#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/sound/SpecialSounds.h"
#include "game/traffic/BotTrigger.h"
#include "game/traffic/GenericVehicle.h"
#include "game/vehicle/view/BlinkingType.h"

#include <optional>

namespace fc {

class AudioClip;
class Blinker;
class Collider;

/// A traffic vehicle's manners on top of its driving: it stops for red and yellow, holds back for what its detectors
/// see (waiting, then reversing), swerves past bicycles, lights its lamps, signals where its lane asks, flashes and
/// hoots at the player, and plays its engine. Timers are in seconds.
class RoadVehicle : public GenericVehicle {
public:
    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    void Drive(float acc) override;
    void ChangeWaypoint(Waypoint* newTarget) override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override { HandleCollision(collision); }

    virtual void UpdateEngineLoopSound();
    /// Switches the brake and reverse lamps and the rear detector when the state has changed.
    virtual void CheckBotLights();
    virtual void UpdateBlinker(bool blink, BlinkingType type);
    /// Lamps on for the night; the light projector only in good weather at high quality. Also takes note of the hour
    /// and the weather.
    virtual void UpdateMainLights(bool val, QualityLevel quality, bool raining);
    virtual void UpdateBrakeLights(bool val);
    /// Flashes the headlights at the player, and now and then hoots.
    virtual Routine FlashLights();
    virtual void DetectorEnter(Collider& other, TriggerSide side);
    virtual void DetectorExit(Collider& other, TriggerSide side);
    virtual void HandleCollision(const Collision& collision);
    virtual void BicycleDetectorEnter(Collider& other);
    virtual void BicycleDetectorExit(Collider& other);

    void PauseSound(bool paused);
    void Horn();
    /// One of this vehicle's own colliders, which its detectors ignore.
    bool OwnsCollider(const Collider& collider) const;
    /// Listed by the front detector.
    bool Sees(const Collider& collider) const;
    bool IsNight() const { return isNight; }
    bool IsRaining() const { return isRaining; }
    bool IsFlashing() const { return flashRunning; }
    /// What the front detector holds it for.
    const std::vector<Ref<Collider>>& Obstacles() const { return obstacle; }
    const SpecialSounds* EngineLoop() const { return engineLoopSpecialSound ? &*engineLoopSpecialSound : nullptr; }

    // Set by the template.

    Ref<GameObject> centerOfMass;
    Ref<Collider> detectorColliderFront, detectorColliderBack, detectorColliderBycicle;
    Ref<Collider> bodyCollider;
    Ref<GameObject> frontLights, frontLightsProjector, backLights, brakeLights, reverseLights;
    Ref<GameObject> blinkerLeftLights, blinkerRightLights;
    std::shared_ptr<AudioClip> hornSound;

    float timeToCheckForRemainingObstacle = 2;
    float timeToCheckForRemainingBycicleObstacle = 2;
    float timeForReverse = 5;
    float timeForFlashLights = 15;

protected:
    /// Chooses Drive, Stop, Wait or Reverse from what is ahead.
    void DoSomething();
    bool IShouldStop() const;
    void SetDetector(const Ref<Collider>& detector, bool on);
    /// Drops what has gone from a detector's list without saying so.
    int DropVanished(std::vector<Ref<Collider>>& seen, const Ref<Collider>& detector);

    std::vector<Ref<Collider>> obstacle, obstacleBycicle;
    float elaspedTimeToCheckForRemainingObstacle = 0, elaspedTimeToCheckForRemainingBycicleObstacle = 0;
    float elapsedTimeForReverse = 0, elapsedTimeForFlashLights = 0;
    VehicleState oldVehicleState = VehicleState::Stop;
    bool flashLightsOn = false;
    bool isNight = false, isRaining = false;
    int canHorn = 0;
    bool isPaused = false;
    Ref<Blinker> blinkerManager;
    std::optional<SpecialSounds> engineLoopSpecialSound;

private:
    bool flashRunning = false;
};

} // namespace fc
