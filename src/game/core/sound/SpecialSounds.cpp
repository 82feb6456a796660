/*
 * Wraps one sound with an audio source that is either handed in by the caller or created on an
 * object under a given parent. Volume is kept as an optional level and combined with the effects
 * volume when either is set, so SoundLoaderManager can adjust the sound without knowing its level.
 * Methods that start the sound or touch the pitch need a source to be set; stopping and pausing do
 * nothing without one.
 */
#include "game/core/sound/SpecialSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

SpecialSounds::SpecialSounds(std::shared_ptr<AudioClip> clip, GameObject* parent, std::string objectName,
                             float minVolume, float maxVolume, float minPitch, float maxPitch, AudioSource* source)
    : audioClip(std::move(clip)), audioSource(source), minVolume(minVolume), maxVolume(maxVolume), minPitch(minPitch),
      maxPitch(maxPitch) {
    if (!source)
        CreateAudioSource(parent, std::move(objectName));
}

SpecialSounds::~SpecialSounds() {
    // ownObject is set only by CreateAudioSource, so the object of a source handed in by the
    // caller is left alone.
    Destroy(ownObject);
}

void SpecialSounds::SetAudiosource(AudioSource* source) {
    audioSource = source;
}

void SpecialSounds::CreateAudioSource(GameObject* parent, std::string objectName) {
    if (objectName.empty() && audioClip)
        objectName = audioClip->Name();
    // Calling this again replaces the earlier object, so at most one is owned.
    Destroy(ownObject);
    ownObject = GameObject::Create(std::move(objectName), parent);
    audioSource = ownObject->AddComponent<AudioSource>();
}

GameObject* SpecialSounds::SourceObject() const {
    return audioSource ? &audioSource->Owner() : nullptr;
}

void SpecialSounds::SetDefaultVolumeAndPitch(float newMinVolume, float newMaxVolume, float newMinPitch,
                                             float newMaxPitch) {
    minVolume = newMinVolume;
    maxVolume = newMaxVolume;
    minPitch = newMinPitch;
    maxPitch = newMaxPitch;
}

void SpecialSounds::SetClip(std::shared_ptr<AudioClip> clip, bool loop) {
    audioSource->clip = std::move(clip);
    audioSource->loop = loop;
    audioSource->playOnEnable = false;
    audioSource->Play();
}

void SpecialSounds::SetVolume(float volume) {
    // The level is remembered so that a later change of the effects volume can be scaled by it.
    level = volume;
    FollowFxVolume(GameManager::Instance()->SoundLoader().GetFxVolume());
}

void SpecialSounds::FollowFxVolume(float fxVolume) {
    // With an fxVolume of 0.5, a level of 0.8 gives 0.4; before any SetVolume the effects volume
    // stands in for the level and gives 0.25.
    if (audioSource)
        audioSource->volume = fxVolume * level.value_or(fxVolume);
}

float SpecialSounds::GetVolume() const {
    return audioSource->volume;
}

void SpecialSounds::SetPitch(float pitch) {
    audioSource->pitch = pitch;
}

float SpecialSounds::GetPitch() const {
    return audioSource->pitch;
}

bool SpecialSounds::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

void SpecialSounds::PlaySound() {
    audioSource->Play();
}

void SpecialSounds::StopSound() {
    if (audioSource)
        audioSource->Stop();
}

void SpecialSounds::PauseSound() {
    if (audioSource)
        audioSource->Pause();
}

void SpecialSounds::ResumeSound() {
    if (audioSource)
        audioSource->UnPause();
}

} // namespace fc
