#include "content/weather/Weather.h"
#include "content/weather/WeatherSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/city/weather/RainManager.h"
#include "game/city/weather/ReflectionCasterProperties.h"
#include "game/city/weather/ReflectionManager.h"
#include "game/city/weather/ThunderSound.h"

namespace fc::content {
namespace {

/// The box round the camera in which drops are born, in metres, and its height above it.
constexpr Vec3 kDropBox{26, 1, 26};
constexpr float kDropHeightMetres = 9;
/// The puddles round the point that the camera follows.
constexpr Vec3 kPuddleBox{22, 0, 22};
/// Drops, ripples and splashes at full rain: about so many live at once.
constexpr int kDrops = 1000, kRipples = 120, kSplashes = 110;
/// The limits that the rain fades. A fade of whole particles stalls a frame's share short of its aim (60 at 60 frames a
/// second), so the ripples' and splashes' limits stand well above what is ever alive, and those never thin out; the
/// drops' limit is what is alive, so that a door halves them visibly.
constexpr int kDropLimit = kDrops, kSplashLimit = 300, kRippleLimit = 320;
/// A clap every so many seconds on average.
constexpr float kThunderSeconds = 24;
constexpr float kMirrorFarClipMetres = 70;
/// How dark and glossy the ground is in full rain.
constexpr float kWetness = 0.8f;

constexpr Color kDropColor{0.72f, 0.8f, 0.92f, 0.36f};
constexpr Color kRippleColor{0.78f, 0.86f, 0.95f, 0.32f};
constexpr Color kLightningColor = Color::Hex(0xC9D6FF);

// All three are carried along with their object, which the rain pushes back against the camera's motion: the drops
// then stream past a moving camera, and the ripples keep still on the road.

ParticleSystem& Drops(GameObject& root) {
    GameObject& object = root.CreateChild("Drops");
    ParticleSystem& drops = object.AddComponent<ParticleSystem>();
    drops.upright = true;
    drops.followEmitter = true;
    drops.emitterSize = kDropBox;
    drops.emitterOffset = {0, kDropHeightMetres, 0};
    drops.direction = {0, -1, 0};
    drops.spreadDegrees = 4;
    drops.speed = {13, 17};
    drops.lifetime = {0.6f, 0.75f};
    drops.size = {0.012f, 0.019f};
    drops.emissionRate = kDrops / 0.68f;
    drops.maxParticles = kDropLimit;
    drops.facing = ParticleFacing::Velocity;
    drops.stretchSeconds = 0.035f;
    drops.startColor = kDropColor;
    drops.endColor = kDropColor;
    drops.additive = true;
    return drops;
}

ParticleSystem& Ripples(GameObject& root) {
    GameObject& object = root.CreateChild("Ripples", {0, 0.03f, 0});
    ParticleSystem& ripples = object.AddComponent<ParticleSystem>();
    ripples.upright = true;
    ripples.followEmitter = true;
    ripples.emitterSize = kPuddleBox;
    ripples.direction = {0, 1, 0};
    ripples.speed = {0, 0};
    ripples.lifetime = {0.35f, 0.6f};
    ripples.size = {0.06f, 0.1f};
    ripples.growth = 4;
    ripples.emissionRate = kRipples * 2.0f;
    ripples.maxParticles = kRippleLimit;
    ripples.shape = ParticleShape::Ring;
    ripples.facing = ParticleFacing::Up;
    ripples.startColor = kRippleColor;
    ripples.endColor = Color{kRippleColor.r, kRippleColor.g, kRippleColor.b, 0};
    ripples.additive = true;
    return ripples;
}

ParticleSystem& Splashes(GameObject& root) {
    GameObject& object = root.CreateChild("Splashes", {0, 0.02f, 0});
    ParticleSystem& splashes = object.AddComponent<ParticleSystem>();
    splashes.upright = true;
    splashes.followEmitter = true;
    splashes.emitterSize = kPuddleBox;
    splashes.direction = {0, 1, 0};
    splashes.spreadDegrees = 35;
    splashes.speed = {0.8f, 1.6f};
    splashes.gravity = 0.6f;
    splashes.lifetime = {0.18f, 0.3f};
    splashes.size = {0.025f, 0.045f};
    splashes.emissionRate = kSplashes * 4.0f;
    splashes.maxParticles = kSplashLimit;
    splashes.facing = ParticleFacing::Velocity;
    splashes.startColor = kDropColor;
    splashes.endColor = Color{kDropColor.r, kDropColor.g, kDropColor.b, 0};
    splashes.additive = true;
    return splashes;
}

void BuildRain(GameObject& root) {
    RainManager& rain = root.AddComponent<RainManager>();
    rain.rainParticleSystem = Drops(root);
    rain.rippleParticleSystem = Ripples(root);
    rain.splashParticleSystem = Splashes(root);
    rain.wetness = kWetness;

    GameObject& thunder = root.CreateChild("Thunder");
    thunder.AddComponent<AudioSource>();
    ThunderSound& claps = thunder.AddComponent<ThunderSound>();
    claps.thunderClip = weather::ThunderClips();
    claps.waitingTimeToThunderPlay = kThunderSeconds;
    claps.volume = 1;
    // Lightning comes from high up, off to one side.
    GameObject& sky = thunder.CreateChild("Lightning", {}, Euler(62, 35, 0));
    claps.flash = sky.AddComponent<Light>(LightType::Directional, kLightningColor, 0.0f);
}

void BuildMirror(GameObject& root) {
    PlanarReflection& mirror = root.AddComponent<PlanarReflection>();
    mirror.farClip = kMirrorFarClipMetres;
}

} // namespace

void RegisterWeather() {
    weather::RegisterAmbienceClips();
    RegisterTemplate(std::string(RainManager::kPath), BuildRain);
    RegisterTemplate(std::string(ReflectionManager::kRendererPath), BuildMirror);
    Resources::Register<ReflectionCasterProperties>(std::string(ReflectionCasterProperties::kPath),
                                                    [] { return ReflectionCasterProperties{}; });
}

} // namespace fc::content
