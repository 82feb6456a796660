/*
 * Fades the particle limits of rain, ripples and splashes by flags that ask for a rise or a fall,
 * and keeps the effects with the player's view. Initialize records the full limits and must run
 * before UpdateRain has any effect. Each UpdateRain finds the road under the followed point,
 * measures the camera's velocity, moves the limits, and then lets CheckElevation decide from the
 * slope whether the ripples stay. Ground wetness follows the current share of drops.
 */
#include "game/city/weather/RainManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/lighting/Environment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr float kRoadRayRaise = 8, kRoadRayReach = 40;
constexpr float kSplashDelaySeconds = 0.2f;
/// Behind the followed point, along the camera's view, where the road's slope is measured.
constexpr float kElevationProbeMetres = 0.5f;
constexpr float kDegenerate = 1e-5f;

/// Particle limits are whole numbers: a faded value is cut towards zero.
int Cut(float value) {
    return static_cast<int>(value);
}

} // namespace

RainManager& RainManager::Initialize(ActiveView activeView) {
    view = std::move(activeView);
    // The full limits that the fades aim for. They are read before the splash limit is zeroed
    // below, or RestoreSplashes would bring back 0.
    initialRainParticles = rainParticleSystem ? rainParticleSystem->maxParticles : 0;
    initialRippleParticles = rippleParticleSystem ? rippleParticleSystem->maxParticles : 0;
    initialSplashParticles = splashParticleSystem ? splashParticleSystem->maxParticles : 0;
    onStopRain.Add(this, &RainManager::StopRaining);
    layerMask = MaskOf(GameLayers::roadLayer);
    lastCameraPosition = view.target ? view.target().value_or(Vec3{}) : Vec3{};
    lastCameraTime = Time::PreciseNow();
    FollowActiveCamera();
    if (splashParticleSystem) {
        splashParticleSystem->maxParticles = 0;
        StartRoutine(RestoreSplashes());
    }
    raining = true;
    initialize = true;
    return *this;
}

Routine RainManager::RestoreSplashes() {
    const Seconds wait{kSplashDelaySeconds};
    co_await wait;
    if (splashParticleSystem)
        splashParticleSystem->maxParticles = initialSplashParticles;
}

void RainManager::FollowActiveCamera() {
    GameObject* camera = view.camera ? view.camera() : nullptr;
    // Attaches again only when the camera has changed, so most frames end here.
    if (!rainParticleSystem || !camera || camera == dropsCamera)
        return;
    // The drops hang on whichever camera the player looks through.
    dropsCamera = camera;
    GameObject& drops = rainParticleSystem->Owner();
    drops.SetParent(camera, Keep::LocalPose);
    drops.SetLocalPosition({});
}

void RainManager::UpdateRain() {
    if (!initialize)
        return;
    FollowActiveCamera();
    const std::optional<Vec3> followed = view.target ? view.target() : std::nullopt;
    // Without a followed point the last one stands in, which makes the measured velocity zero
    // instead of a jump.
    const Vec3 p = followed.value_or(lastCameraPosition);
    const float t = std::clamp(Time::DeltaTime(), 0.0f, 1.0f);

    // Starts 8 metres above the point, so that a road slightly above it is still hit, and reaches
    // 32 metres below it.
    if (const auto hit = Physics::Raycast(p + kUp * kRoadRayRaise, -kUp, kRoadRayReach, layerMask)) {
        position = hit->point;
        startRain = true;
    } else {
        position = {};
        stopRain = true;
    }

    // A frame in which no time passed, as in a pause, tells nothing of the camera's speed.
    const double now = Time::PreciseNow();
    if (now > lastCameraTime) {
        cameraVelocity = (p - lastCameraPosition) / static_cast<float>(now - lastCameraTime);
        lastCameraPosition = p;
        lastCameraTime = now;
    }

    if (rainParticleSystem) {
        int& m = rainParticleSystem->maxParticles;
        if (stopRain) {
            // Cutting towards zero lets the fall reach its end: a limit of 1 with t at 0.02 gives
            // 0.98, which becomes 0.
            m = Cut(static_cast<float>(m) - static_cast<float>(m) * t);
            if (m == 0)
                stopRain = false;
        }
        if (startRain) {
            m = Cut(static_cast<float>(m) + static_cast<float>(initialRainParticles - m) * t);
            // Cutting can stall the rise near the top: at 990 of 1000 with t at 0.02, 990.2
            // becomes 990 again. A gap below a tenth of the splash limit is therefore closed in
            // one jump.
            if (initialRainParticles - m < initialSplashParticles / 10) {
                m = initialRainParticles;
                startRain = false;
            }
        }
    }
    if (rippleParticleSystem && splashParticleSystem) {
        int& r = rippleParticleSystem->maxParticles;
        int& s = splashParticleSystem->maxParticles;
        if (stopRipple) {
            r = Cut(static_cast<float>(r) - static_cast<float>(r) * t);
            s = Cut(static_cast<float>(s) - static_cast<float>(s) * t);
            // The ripples decide when the fade is over, and any splashes left go with them.
            if (r == 0) {
                s = 0;
                stopRipple = false;
            }
        }
        if (startRipple) {
            r = Cut(static_cast<float>(r) + static_cast<float>(initialRippleParticles - r) * t);
            s = Cut(static_cast<float>(s) + static_cast<float>(initialSplashParticles - s) * t);
            if (initialSplashParticles - r < initialSplashParticles / 10) {
                r = initialRippleParticles;
                s = initialSplashParticles;
                startRipple = false;
            }
        }
    }

    // The ground dries and darkens with the drops.
    if (rainParticleSystem && initialRainParticles > 0)
        Environment::Current().wetness = wetness * std::clamp(static_cast<float>(rainParticleSystem->maxParticles) /
                                                                  static_cast<float>(initialRainParticles),
                                                              0.0f, 1.0f);

    Owner().SetPosition(position);
    if (raining)
        CheckElevation(p);

    // Only level motion is countered: a camera velocity of (10, 2, -5) gives (-10, 0, 5), and each
    // system keeps its own vertical speed.
    const Vec3 push{-cameraVelocity.x, 0, -cameraVelocity.z};
    for (ParticleSystem* system : {rainParticleSystem.Get(), rippleParticleSystem.Get(), splashParticleSystem.Get()})
        if (system)
            system->velocityOverLifetime = {push.x, system->velocityOverLifetime.y, push.z};
}

// Compares the road under the target with the road half a metre behind it. It relies on the
// position that UpdateRain found in the same frame.
void RainManager::CheckElevation(Vec3 target) {
    const double now = Time::PreciseNow();
    // The last check starts far in the past, so the first call goes through.
    if (now - lastCheckElevationTime <= CHECK_ELEVATION_DELAY)
        return;
    lastCheckElevationTime = now;
    GameObject* camera = view.camera ? view.camera() : nullptr;
    Vec3 d = camera ? Flat(camera->Forward()) : Vec3{};
    // A camera looking straight up or down has no level direction; normalizing that would divide
    // by zero, so the probe drops directly below the target.
    d = Length(d) > kDegenerate ? Normalized(d) : Vec3{};
    const auto hit = Physics::Raycast(target - d * kElevationProbeMetres, -kUp, kRoadRayReach, layerMask);
    if (!hit)
        return;
    const Vec3 v = hit->point - position;
    const Vec3 level{v.x, 0, v.z};
    float angle = 0;
    // The angle has no sign, so climbs and descents count alike: 0.05 metres of height over 0.5 is
    // about 5.7 degrees and sends the ripples away, while 0.03 is about 3.4 and keeps them. The
    // clamp guards acos against rounding just past 1, which would give NaN.
    if (Length(v) > 0 && Length(level) > 0)
        angle = glm::degrees(std::acos(std::clamp(Dot(Normalized(v), Normalized(level)), -1.0f, 1.0f)));
    stopRipple = angle > MAX_ANGLE_ELEVATION;
    startRipple = !stopRipple;
}

// Clearing raining also halts CheckElevation, which could otherwise ask for the ripples again on
// level road.
void RainManager::StopRaining(bool stop) {
    stopRain = stopRipple = stop;
    raining = startRain = startRipple = !stop;
}

void RainManager::StopRipple(bool stop) {
    stopRipple = stop;
    startRipple = !stop;
}

void RainManager::DestroyRain() {
    Destroy(&Owner());
}

void RainManager::OnDestroy() {
    // A rain that was not initialized has not written the wetness, so it leaves the shared value
    // alone.
    if (initialize)
        Environment::Current().wetness = 0;
    // The drops hang on the camera, outside the rain's own object: they end with it all the same.
    if (rainParticleSystem && !rainParticleSystem->Owner().IsChildOf(Owner()))
        Destroy(&rainParticleSystem->Owner());
}

} // namespace fc
