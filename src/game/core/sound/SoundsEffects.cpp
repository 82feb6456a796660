/*
 * Moves the volume of typed sounds towards a target over several frames. PlaySound starts the
 * source and StopSound leaves it running; both register a fade, which Update advances until the
 * target is reached. Update also stops sounds that have faded to silence and drops finished fades.
 */
#include "game/core/sound/SoundsEffects.h"

#include "engine/core/Time.h"

namespace fc {
namespace {

constexpr float kFadePerSecond = 0.5f;

} // namespace

SpecialSounds* SoundsEffects::Find(SoundEffectType type) const {
    const auto effect = std::ranges::find(effects, type, &SoundEffectProp::effectType);
    return effect != effects.end() ? effect->sound.Get() : nullptr;
}

void SoundsEffects::CancelFade(const SpecialSounds* sound) {
    std::erase_if(fades, [sound](const SoundFadeEffects& fade) { return fade.sound == sound; });
}

void SoundsEffects::StartFade(SpecialSounds& sound, float volume) {
    // Replacing an earlier fade keeps one entry per sound, so two targets never pull at it.
    CancelFade(&sound);
    fades.push_back({.sound = sound, .volume = volume, .level = sound.GetVolume()});
}

void SoundsEffects::PlaySound(SoundEffectType type) {
    if (SpecialSounds* sound = Find(type); sound && !sound->IsPlaying()) {
        sound->PlaySound();
        StartFade(*sound, sound->maxVolume);
    }
}

void SoundsEffects::StopSound(SoundEffectType type) {
    if (SpecialSounds* sound = Find(type); sound && sound->IsPlaying())
        StartFade(*sound, 0);
}

void SoundsEffects::StopSoundInstant(SoundEffectType type) {
    if (SpecialSounds* sound = Find(type)) {
        // A fade left in the list could set the volume again in the next Update.
        CancelFade(sound);
        sound->SetVolume(0);
        sound->StopSound();
    }
}

void SoundsEffects::PauseAllSounds() {
    for (const SoundEffectProp& effect : effects)
        if (effect.sound)
            effect.sound->PauseSound();
}

void SoundsEffects::ResumeAllSounds() {
    for (const SoundEffectProp& effect : effects)
        if (effect.sound)
            effect.sound->ResumeSound();
}

void SoundsEffects::Update() {
    // Removes fades whose sound no longer exists, because the loop below uses the reference
    // unchecked.
    CancelFade(nullptr);
    for (SoundFadeEffects& fade : fades) {
        // At 0.5 per second, going from 0 to 1 takes two seconds. MoveTowards lands exactly on the
        // target, which is why the comparisons below can use equality.
        fade.level = MoveTowards(fade.level, fade.volume, kFadePerSecond * Time::DeltaTime());
        fade.sound->SetVolume(fade.level);
        if (fade.level == 0 && fade.volume == 0)
            fade.sound->StopSound();
    }
    std::erase_if(fades, [](const SoundFadeEffects& fade) { return fade.level == fade.volume; });
}

} // namespace fc
