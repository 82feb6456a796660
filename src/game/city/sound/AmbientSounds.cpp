/*
 * Keeps a night sound and a rain sound, and plays at most one of them according to time of day and
 * weather. Initialize prepares both, silent and stopped, before UpdateSounds picks one. Without a
 * game manager they stay empty, which is why the other methods test them first.
 */
#include "game/city/sound/AmbientSounds.h"

#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

AmbientSounds& AmbientSounds::Initialize(TimeOfDay dayTime, bool raining) {
    Prepare(ambientSpecialSound, kNightPath, kNightVolume);
    Prepare(rainSpecialSound, kRainPath, kRainVolume);
    UpdateSounds(dayTime, raining);
    return *this;
}

void AmbientSounds::Prepare(std::optional<SpecialSounds>& sound, std::string_view clipName, float maxVolume) {
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    sound.emplace(SoundLoaderManager::LoadSoundByName(clipName, SoundLoaderManager::kFolder), &game->Owner(),
                  std::string{}, 0, maxVolume, 1, 1);
    game->SoundLoader().AddSpecialSound(*sound, true);
    // Leaves the sound mute until PlayAtMost raises it to its maximum.
    sound->SetVolume(0);
    sound->StopSound();
}

void AmbientSounds::PlayAtMost(std::optional<SpecialSounds>& sound) {
    // A sound already playing is left alone, so repeated updates don't restart it.
    if (!sound || sound->IsPlaying())
        return;
    sound->PlaySound();
    sound->SetVolume(sound->maxVolume);
}

void AmbientSounds::UpdateSounds(TimeOfDay dayTime, bool raining) {
    // Rain silences the night sound: on a rainy night only the rain is heard, and on a dry day
    // neither.
    if (dayTime == TimeOfDay::Night && !raining)
        PlayAtMost(ambientSpecialSound);
    else
        StopAmbientNightSound();
    if (raining)
        PlayAtMost(rainSpecialSound);
    else
        StopRainSound();
}

void AmbientSounds::PauseSounds() {
    // The list holds pointers because an initializer list of the optionals themselves would hold
    // copies.
    for (std::optional<SpecialSounds>* sound : {&ambientSpecialSound, &rainSpecialSound})
        if (*sound)
            (*sound)->PauseSound();
}

void AmbientSounds::ResumeSounds() {
    for (std::optional<SpecialSounds>* sound : {&ambientSpecialSound, &rainSpecialSound})
        if (*sound)
            (*sound)->ResumeSound();
}

void AmbientSounds::StopAmbientNightSound() {
    if (ambientSpecialSound)
        ambientSpecialSound->StopSound();
}

void AmbientSounds::StopRainSound() {
    if (rainSpecialSound)
        rainSpecialSound->StopSound();
}

} // namespace fc
