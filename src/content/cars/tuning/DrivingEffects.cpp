/*
 * Sets up the particle systems and the skid material of a driving car. Tyre smoke, tyre spray and
 * engine smoke go on new children of a wheel or car, and each function returns an emitter for its
 * caller to keep, as AddWheel does in skidSmoke and tireRain. The skidmarks and the exhaust flame
 * are put on the root of a template instead. Each emitter comes from AddEmitter, which leaves it
 * idle until something else starts it.
 */
#include "content/cars/tuning/DrivingEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/effects/Skidmarks.h"

namespace fc::content::cars {
namespace {

// Normalises the direction, so callers can give a slope such as {0, 0.7, -1} without minding its
// length; it must not be zero.
ParticleSystem& AddEmitter(GameObject& object, Vec3 direction, float spreadDegrees) {
    ParticleSystem& emitter = object.AddComponent<ParticleSystem>();
    emitter.playOnEnable = false;
    emitter.direction = Normalized(direction);
    emitter.spreadDegrees = spreadDegrees;
    return emitter;
}

/// Across a mark: soft shoulders, and the tread's grooves left lighter.
Color TreadAt(Vec2 uv) {
    // The sine is zero every 0.175 from the centre, which gives the lighter grooves. At uv.x = 0.5
    // the alpha is 0.5; at 0.5875 the sine reaches 1 and the alpha 0.95. The shoulder fades from
    // 0.28 to 0.42 off the centre.
    constexpr float kRibs = 4;
    const float shoulder = SmoothStep(0.42f, 0.28f, std::abs(uv.x - 0.5f));
    const float rib = SmoothStep(0.0f, 0.5f, std::abs(std::sin((uv.x - 0.5f) * kRibs * kPi / 0.7f)));
    return kWhite.WithAlpha(shoulder * Lerp(0.5f, 0.95f, rib));
}

std::shared_ptr<Material> MakeSkidMaterial() {
    auto material = std::make_shared<Material>("Skidmarks", Shader::Unlit, Blend::Alpha);
    material->decal = true;
    // TreadAt reads only uv.x, so two rows of pixels are enough.
    material->SetTexture(property::kMainTexture, std::make_shared<Texture>(Bitmap::Generate(64, 2, TreadAt)));
    return material;
}

} // namespace

ParticleSystem& AddTyreSmoke(GameObject& wheel, float drop) {
    // The wheel object hangs above its resting hub, so AddWheel passes that height plus the
    // wheel's radius as `drop`. The smoke then starts 0.15 m above the road.
    ParticleSystem& smoke = AddEmitter(wheel.CreateChild("SkidSmoke", {0, 0.15f - drop, -0.2f}), {0, 0.7f, -1}, 40);
    smoke.shape = ParticleShape::Puff;
    smoke.emissionRate = 18;
    smoke.emissionPerMetre = 1.2f;
    smoke.maxParticles = 30;
    smoke.lifetime = {0.6f, 1.1f};
    smoke.speed = {0.6f, 1.6f};
    smoke.size = {0.4f, 0.6f};
    smoke.spinDegrees = {-50, 50};
    smoke.growth = 3;
    smoke.gravity = -0.05f;
    smoke.drag = 1.5f;
    smoke.startColor = Color::Hex(0xE8E8EC, 0.34f);
    smoke.endColor = Color::Hex(0xD8D8DE, 0);
    return smoke;
}

ParticleSystem& AddEngineSmoke(GameObject& car, Vec3 engine) {
    GameObject& holder = car.CreateChild("EngineSmoke", engine);
    // Seen by every camera, whatever the layer of the car's root.
    holder.SetLayer(GameLayers::defaultLayer);
    ParticleSystem& smoke = AddEmitter(holder, {0, 1, 0.15f}, 20);
    // The start colour is not set here, unlike in the tyre effects.
    smoke.maxParticles = 70;
    smoke.emitterSize = {0.7f, 0.05f, 0.5f};
    smoke.shape = ParticleShape::Puff;
    // It climbs well above the roof, so that the chase camera sees it against the buildings and the sky.
    smoke.lifetime = {1.4f, 2.4f};
    smoke.speed = {1.4f, 2.4f};
    smoke.size = {0.3f, 0.5f};
    smoke.spinDegrees = {-40, 40};
    smoke.growth = 4.5f;
    smoke.gravity = -0.04f;
    smoke.drag = 0.6f;
    smoke.endColor = Color::Hex(0x9A9AA0, 0);
    return smoke;
}

ParticleSystem& AddTyreSpray(GameObject& wheel, float drop) {
    GameObject& holder = wheel.CreateChild("TireRain", {0, 0.08f - drop, -0.3f});
    ParticleSystem& drops = AddEmitter(holder, {0, 0.9f, -1}, 22);
    // Drops come by distance alone, so a standing wheel throws none. At 20 m/s that is 80 a
    // second, each living about 0.35 s: some 28 at once, just within the cap of 30.
    drops.emissionRate = 0;
    drops.emissionPerMetre = 4;
    drops.maxParticles = 30;
    drops.emitterSize = {0.25f, 0, 0.3f};
    drops.lifetime = {0.25f, 0.45f};
    drops.speed = {1.5f, 3};
    drops.size = {0.02f, 0.045f};
    drops.gravity = 1;
    drops.startColor = Color::Hex(0xDCE8F4, 0.7f);
    drops.endColor = Color::Hex(0xDCE8F4, 0);

    // The mist has to stay the holder's first child, because only the drops are returned and the
    // mist is reached through them.
    ParticleSystem& mist = AddEmitter(holder.CreateChild("Mist"), {0, 0.5f, -1}, 25);
    mist.shape = ParticleShape::Puff;
    mist.emissionRate = 0;
    mist.emissionPerMetre = 1.2f;
    mist.maxParticles = 10;
    mist.lifetime = {0.25f, 0.4f};
    mist.size = {0.25f, 0.4f};
    mist.growth = 2.4f;
    mist.startColor = Color::Hex(0xD0DCEA, 0.2f);
    mist.endColor = Color::Hex(0xD0DCEA, 0);
    return drops;
}

void BuildSkidmarks(GameObject& root) {
    root.AddComponent<Skidmarks>().skidmarksMaterial = Resources::Cached<Material>("Skidmarks", MakeSkidMaterial);
}

void BuildExhaustFlame(GameObject& root) {
    ParticleSystem& flame = AddEmitter(root, kForward, 7);
    flame.loop = false;
    // One short burst: 5 particles at once and about 14 more over 0.09 s at a rate of 160.
    flame.duration = 0.09f;
    flame.burst = 5;
    flame.emissionRate = 160;
    flame.followEmitter = true;
    flame.additive = true;
    flame.facing = ParticleFacing::Velocity;
    flame.lifetime = {0.06f, 0.12f};
    flame.speed = {2, 5.5f};
    flame.size = {0.11f, 0.18f};
    flame.growth = 1.4f;
    flame.startColor = Color::Hex(0xFFD27A);
    flame.endColor = Color::Hex(0xFF4A10, 0);
}

} // namespace fc::content::cars
