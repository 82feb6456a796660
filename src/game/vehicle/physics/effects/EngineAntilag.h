#pragma once

#include "engine/core/Ref.h"
#include "game/core/sound/SpecialSounds.h"

#include <optional>
#include <vector>

namespace fc {

class ParticleSystem;
struct CarEngineParameters;

/// Flames and a bang from the exhaust when the revs drop sharply from near the limit.
class EngineAntilag {
public:
    static constexpr const char* kFlamePath = "Effects/ExhaustFlame_Particles";

    /// Each child of `exhaustFlamesHolder` is an outlet. With no holder, or an engine without antilag, it is off.
    EngineAntilag(const CarEngineParameters& engine, GameObject* exhaustFlamesHolder);

    /// Once a frame.
    void Update(int currentRPM, bool isPaused);

private:
    void Bang();
    void UpdateAntilagDelay();
    void ResetLastRPM();

    std::shared_ptr<AudioClip> antilagSound;
    /// Exists only if the effect is on.
    std::optional<SpecialSounds> antilagSpecialSound;
    std::vector<Ref<ParticleSystem>> exhaustParticles;
    float maxRPM;
    /// The peak of the present rise, and when it was reached.
    float lastRPM = 0, lastRPMTime = 0;
    float lastAntilagTime = 0, currentAntilagDelay;
};

} // namespace fc
