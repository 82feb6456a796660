#pragma once

#include "engine/core/Enum.h"
#include "game/core/sound/SpecialSounds.h"
#include "game/core/util/Singleton.h"

namespace fc {

FC_ENUM(SoundEffectType, Thunder);

struct SoundEffectProp {
    SoundEffectType effectType;
    Ref<SpecialSounds> sound;
};

/// Fades a scene's typed sounds in and out.
class SoundsEffects : public Singleton<SoundsEffects> {
public:
    std::vector<SoundEffectProp> effects;

    /// Fades in to the sound's `maxVolume`, unless it is playing already.
    void PlaySound(SoundEffectType type);
    void StopSound(SoundEffectType type);
    void StopSoundInstant(SoundEffectType type);
    void PauseAllSounds();
    void ResumeAllSounds();

    void Update() override;

private:
    struct SoundFadeEffects {
        Ref<SpecialSounds> sound;
        float volume; ///< The level to reach.
        float level;
    };

    SpecialSounds* Find(SoundEffectType type) const;
    void CancelFade(const SpecialSounds* sound);
    void StartFade(SpecialSounds& sound, float volume);

    std::vector<SoundFadeEffects> fades;
};

} // namespace fc
