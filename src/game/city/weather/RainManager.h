#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/vehicle/cameras/ActiveView.h"

namespace fc {

class ParticleSystem;
class Routine;

/// The rain: drops that hang on the camera, and ripples and splashes on the road under the point that it follows.
/// Each system's particle limit fades in and out rather than switching; the ripples leave where the road climbs, and
/// everything is pushed against the camera's motion so that the drops do not smear. The level calls `UpdateRain`.
class RainManager final : public Component {
public:
    static constexpr std::string_view kPath = "Rain/Rain";
    static constexpr float MAX_ANGLE_ELEVATION = 4.0f;
    static constexpr float CHECK_ELEVATION_DELAY = 0.5f;

    /// Raised with true while something stands in a door, which keeps the rain off.
    static inline Event<bool> onStopRain;
    static void TriggerStopRainEvent(bool stop) { onStopRain.Raise(stop); }

    // Set by the template.
    Ref<ParticleSystem> rainParticleSystem, rippleParticleSystem, splashParticleSystem;
    /// 0..1: how wet the ground looks in full rain, on every preset; the wet roads' mirrors come on top on the finer
    /// ones.
    float wetness = 0;

    RainManager& Initialize(ActiveView view);
    void UpdateRain();
    void DestroyRain();
    void StopRaining(bool stop);
    void StopRipple(bool stop);

    bool IsRaining() const { return raining; }
    Vec3 CameraVelocity() const { return cameraVelocity; }

    void OnDestroy() override;

private:
    Routine RestoreSplashes();
    void FollowActiveCamera();
    void CheckElevation(Vec3 target);

    ActiveView view;
    Ref<GameObject> dropsCamera;
    int initialRainParticles = 0, initialRippleParticles = 0, initialSplashParticles = 0;
    LayerMask layerMask = 0;
    Vec3 position{}, lastCameraPosition{}, cameraVelocity{};
    double lastCameraTime = 0, lastCheckElevationTime = -1e9;
    bool initialize = false, raining = false;
    bool stopRain = false, startRain = false, stopRipple = false, startRipple = false;
};

} // namespace fc
