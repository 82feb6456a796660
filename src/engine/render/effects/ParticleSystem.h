#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Listed.h"

namespace fc {

enum class ParticleShape {
    Dot,
    Puff,   ///< Smoke, dust, spray.
    Ring,   ///< A ripple.
    Square, ///< Confetti, debris.
};

enum class ParticleFacing {
    Camera,
    Velocity, ///< Stretched along its motion: rain, sparks, flames.
    Up,       ///< Lying flat.
};

/// Emits along its object's z axis. Its particles vanish when the object is deactivated.
/// Distances are metres, times seconds; each particle draws its own value from a Range.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Range {
        float min, max;
    };
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
        Color color;
    };

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1; ///< Of the emission, when it does not loop.
    float emissionRate = 10;
    /// More for each metre that the object moves, as for spray from a tyre.
    float emissionPerMetre = 0;
    int burst = 0; ///< Emitted at once by Play.
    /// No more are born while this many live.
    int maxParticles = 200;

    /// Particles are born in a box of this size round `emitterOffset`.
    Vec3 emitterSize, emitterOffset;
    /// The box and the direction ignore the object's rotation: rain that hangs on a camera.
    bool upright = false;
    Vec3 direction{0, 0, 1};
    float spreadDegrees = 15;
    /// Living particles are carried along with the object's position.
    bool followEmitter = false;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{0.2f, 0.2f};
    Range spinDegrees{0, 0};
    float growth = 1;  ///< The size at death as a multiple of the size at birth.
    float gravity = 0; ///< 1 falls freely.
    float drag = 0;
    /// Added to every particle's motion, in world space.
    Vec3 velocityOverLifetime;

    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// Each particle is tinted by one of these, if there are any.
    std::vector<Color> palette;
    ParticleShape shape = ParticleShape::Dot;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretchSeconds = 0.03f; ///< For ParticleFacing::Velocity: the length is the way covered in this time.
    /// Shines by itself and adds to what is behind it; otherwise it takes the scene's light and covers.
    bool additive = false;

    void Play();
    /// Ends the emission; living particles finish.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    /// One particle at a place and with a velocity in the world.
    void Emit(Vec3 position, Vec3 velocity);
    /// In world space.
    const std::vector<Particle>& Particles() const { return particles; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Pick(Range range) { return rng.Range(range.min, range.max); }
    void Advance(float seconds);

    std::vector<Particle> particles;
    /// Its own dice, so that effects never change what the game rolls.
    Rng rng;
    Vec3 lastPosition;
    float elapsed = 0;
    float owed = 0;
    bool playing = false;
};

} // namespace fc
