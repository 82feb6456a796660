/*
 * Simulates particles in world space and decides how many are born each frame. LateUpdate first
 * ages and moves the living ones through Advance, then turns time, distance and burst into a whole
 * number of births, so newborns first move a frame later. Both steps rely on lastPosition, and
 * elapsed times the emission as well as triggering the burst.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kGravityMetresPerSecond2 = 9.81f;

struct Seeds {
    Rng rng;
};

} // namespace

void ParticleSystem::Play() {
    playing = true;
    // Zero makes the next LateUpdate in which time passes add the burst.
    elapsed = 0;
}

void ParticleSystem::Emit(int count) {
    const Quat turn = upright ? Quat{} : Owner().Rotation();
    const Quat aim = turn * FromToRotation(kForward, direction);
    for (int i = 0; i < count; ++i) {
        const Vec3 inBox = Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f;
        const Vec2 lean = rng.InsideUnitCircle() * spreadDegrees;
        const Vec3 heading = aim * Euler(lean.x, lean.y, 0) * kForward;
        Emit(Owner().Position() + turn * (emitterOffset + inBox * emitterSize), heading * Pick(speed));
    }
}

void ParticleSystem::Emit(Vec3 position, Vec3 velocity) {
    if (std::ssize(particles) >= maxParticles)
        return;
    particles.push_back({position, velocity, 0, Pick(lifetime), Pick(size), rng.Range(0.0f, kTwoPi),
                         Pick(spinDegrees) * kDegToRad, palette.empty() ? kWhite : rng.Pick(palette)});
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    rng = Rng(Global<Seeds>().rng.Next());
    // Distance covered while disabled must not count as travel.
    lastPosition = Owner().Position();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::DeltaTime();
    // Measured before Advance, which overwrites lastPosition.
    const float travelled = Distance(Owner().Position(), lastPosition);
    Advance(seconds);
    if (!playing || seconds == 0)
        return;

    // Fractions carry over: 10 a second in frames of 0.04 s owe 0.4, 0.8, then 1.2, which emits
    // one and keeps 0.2.
    owed += emissionRate * seconds + emissionPerMetre * travelled + (elapsed == 0 ? static_cast<float>(burst) : 0);
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    // Births beyond the cap are dropped, not owed.
    Emit(std::min(due, maxParticles - static_cast<int>(particles.size())));
    elapsed += seconds;
    playing = loop || elapsed < duration;
}

void ParticleSystem::Advance(float seconds) {
    const Vec3 carried = followEmitter ? Owner().Position() - lastPosition : Vec3{0};
    lastPosition = Owner().Position();
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * kGravityMetresPerSecond2 * seconds;
        // The clamp keeps strong drag on a long frame from reversing the motion.
        particle.velocity *= std::max(0.0f, 1 - drag * seconds);
        particle.position += (particle.velocity + velocityOverLifetime) * seconds + carried;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace fc
