/*
 * Plays effects and music on two sources that are created on first use, and turns volume requests
 * into gradual or deferred changes. Many calls only set flags and target volumes; Update then
 * steps the fades, starts music that waited for the old music to fade out, and finally applies a
 * pending volume change. canStartSound gates the effects, and stopAllSounds holds back changes to
 * their volume while muted. Special sounds play on their own sources and are told about the
 * effects volume.
 */
#include "game/core/sound/SoundLoaderManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/sound/AllSounds.h"
#include "game/core/sound/SpecialSounds.h"

namespace fc {
namespace {

constexpr float kFadeInSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.5f;
/// A fade-out drops from here straight to silence.
constexpr float kInaudibleVolume = 0.1f;
/// What a frame counts for while the game is paused.
constexpr float kPausedFrameSeconds = 0.02f;

std::shared_ptr<AudioClip> LoadClip(SoundNames sound) {
    const AllSounds* names = GameManager::Instance()->AllGameSounds();
    return SoundLoaderManager::LoadSoundByName(names ? names->GetSoundName(sound) : "", SoundLoaderManager::kFolder);
}

std::shared_ptr<AudioClip> ReportIfMissing(std::shared_ptr<AudioClip> clip, std::string_view name) {
    if (!clip)
        Log::Error("NU AI SUNETU' {}", name);
    return clip;
}

void PlayOn(AudioSource& source, std::shared_ptr<AudioClip> clip, bool loop, bool playOnEnable) {
    source.clip = std::move(clip);
    source.loop = loop;
    source.playOnEnable = playOnEnable;
    source.Play();
}

// The new volume depends only on the flag: with on false and volume 0.6, one call gives true and
// 1, the next false and 0.
void Toggle(std::string_view name, std::string_view capitalName, bool& on, float& volume, float& previousVolume) {
    Log::Info("{0}On {2} {0}Volume {3} current{1}Volume {4}", name, capitalName, on ? "True" : "False", volume,
              previousVolume);
    previousVolume = volume;
    on = !on;
    volume = on ? 1 : 0;
}

} // namespace

void SoundLoaderManager::InitializeSoundManager(float volume) {
    fxVolume = musicVolume = volume;
    // Marks the volume as changed so that existing sources pick it up in Update, while
    // volumeChangedInGame keeps music that is already playing at its level.
    volumeChanged = volumeChangedInGame = canStartSound = true;
}

std::shared_ptr<AudioClip> SoundLoaderManager::LoadSoundByName(std::string_view soundName,
                                                               std::string_view folderName) {
    if (soundName.empty())
        return nullptr;
    return Resources::Load<AudioClip>(folderName.empty() ? std::string(soundName)
                                                         : fmt::format("{}/{}", folderName, soundName));
}

AudioSource& SoundLoaderManager::Provide(Ref<AudioSource>& slot) {
    if (!slot)
        slot = Owner().AddComponent<AudioSource>();
    return *slot;
}

// Effects

void SoundLoaderManager::AddFxSound(SoundNames sound, bool loop, float customVolume) {
    PlayFx(ReportIfMissing(LoadClip(sound), EnumName(sound)), loop, customVolume);
}

void SoundLoaderManager::AddFxSound(std::string_view sound, std::string_view location, bool loop) {
    PlayFx(ReportIfMissing(LoadSoundByName(sound, location), sound), loop, 1);
}

void SoundLoaderManager::AddFxSound(std::shared_ptr<AudioClip> sound, bool loop) {
    PlayFx(std::move(sound), loop, 1);
}

void SoundLoaderManager::AddFxSound(std::string_view sound, AudioSource& source, std::string_view location, bool loop) {
    auto clip = ReportIfMissing(LoadSoundByName(sound, location), sound);
    if (!canStartSound)
        return;
    if (!stopAllSounds)
        source.volume = fxVolume;
    PlayOn(source, std::move(clip), loop, loop);
}

// Both the source and the one-shot get the volume, so an fxVolume of 0.8 with a customVolume of
// 0.5 sets the source to 0.4 and is heard at 0.16. A looping effect takes over the clip of the
// shared source; a one-shot leaves that clip in place.
void SoundLoaderManager::PlayFx(std::shared_ptr<AudioClip> clip, bool loop, float customVolume) {
    if (!canStartSound)
        return;
    AudioSource& source = Provide(fxAudioSource);
    if (!stopAllSounds)
        source.volume = fxVolume * customVolume;
    if (loop)
        PlayOn(source, std::move(clip), true, true);
    else if (clip)
        source.PlayOneShot(std::move(clip), source.volume);
}

void SoundLoaderManager::StopFxSounds() {
    if (fxAudioSource)
        fxAudioSource->Stop();
}

// Music

void SoundLoaderManager::AddLoopSound(SoundNames sound, bool withFadeIn, bool loop) {
    // currentLoopSound is empty before the first call, so the first music counts as other music.
    // Repeating the same sound reuses the clip already loaded.
    const bool isOtherMusic = std::exchange(currentLoopSound, sound) != sound;
    if (isOtherMusic)
        loopSoundName = LoadClip(sound);

    AudioSource& source = Provide(loopAudioSource);
    // A fade-out has to come first only when different music is playing; otherwise the clip starts
    // right here.
    startNewLoop = withFadeIn && isOtherMusic && source.IsPlaying();
    if (startNewLoop) {
        Log::Info("is playing");
        FadeOutLoop();
        return;
    }
    // StepFadeIn climbs from the source's present volume, so a fade-in has to begin at 0.
    source.volume = withFadeIn ? 0 : musicVolume;
    fadeIn = withFadeIn;
    fadeOutLoop = false;
    StartLoopSound(loopSoundName, loop);
}

void SoundLoaderManager::StartLoopSound(std::shared_ptr<AudioClip> clip, bool loop) {
    PlayOn(Provide(loopAudioSource), std::move(clip), loop, true);
}

void SoundLoaderManager::FadeOutLoop() {
    fadeOutLoop = true;
    fadeIn = false;
}

void SoundLoaderManager::FadeInLoop() {
    fadeOutLoop = false;
    fadeIn = true;
}

void SoundLoaderManager::StopMusic() {
    if (loopAudioSource)
        loopAudioSource->Stop();
}

// Special sounds

void SoundLoaderManager::AddSpecialSound(SpecialSounds& sound, bool loop) {
    if (!sound.IsInitialized())
        sound.CreateAudioSource(&Owner());
    // Drops entries whose sound is gone, and this sound if it is already listed, so adding it
    // twice leaves one entry.
    std::erase_if(specialSounds, [&sound](const Ref<SpecialSounds>& known) { return !known || known == &sound; });
    specialSounds.push_back(sound);
    if (!stopAllSounds)
        sound.FollowFxVolume(fxVolume);
    sound.SetClip(sound.audioClip, loop);
}

void SoundLoaderManager::StopSpecialSounds() {
    for (SpecialSounds* sound : specialSounds)
        if (sound)
            sound->StopSound();
}

// Volumes

void SoundLoaderManager::SetSoundVolume(float adjustPercent) {
    // Only the targets change here; the sources keep their level until ApplyVolumeChange runs.
    fxVolume = musicVolume = Clamp01(adjustPercent);
    volumeChanged = true;
}

void SoundLoaderManager::SetSoundVolumeInGame(float adjustPercent) {
    SetSoundVolume(adjustPercent);
    volumeChangedInGame = true;
}

void SoundLoaderManager::SetMusicVolume(float adjustPercent) {
    musicVolume = Clamp01(adjustPercent);
    volumeChanged = volumeChangedInGame = true;
}

void SoundLoaderManager::SetFxVolume(float adjustPercent) {
    fxVolume = Clamp01(adjustPercent);
    volumeChanged = volumeChangedInGame = true;
}

void SoundLoaderManager::SetSoundWhenInterstitial() {
    tempMusicVolume = musicVolume;
    SetSoundVolume(0);
}

void SoundLoaderManager::ChangeFxState() {
    Toggle("fx", "Fx", fxOn, fxVolume, currentFxVolume);
    volumeChanged = true;
}

void SoundLoaderManager::ChangeMusicState() {
    Toggle("music", "Music", musicOn, musicVolume, currentMusicVolume);
    volumeChanged = volumeChangedInGame = true;
}

// Stopping

void SoundLoaderManager::StopSoundsWithFade() {
    fadeOutLoop = loopAudioSource != nullptr;
    fadeOutFx = fxAudioSource != nullptr;
    // With neither source in existence there is no fade to wait for, so effects may start at once.
    canStartSound = !fadeOutLoop && !fadeOutFx;
}

void SoundLoaderManager::MuteAllSounds() {
    Log::Info("MUTE ALL SOUNDS");
    stopAllSounds = true;
    for (AudioSource* source : {MusicSource(), FxSource()}) {
        if (source) {
            source->volume = 0;
            source->Pause();
        }
    }
}

void SoundLoaderManager::ResumeAllSounds() {
    Log::Info("RESUME ALL SOUNDS");
    if (!std::exchange(stopAllSounds, false))
        return;
    if (loopAudioSource)
        loopAudioSource->Play();
    if (fxAudioSource) {
        fxAudioSource->volume = fxVolume;
        fxAudioSource->Play();
    }
}

void SoundLoaderManager::StopAllSounds() {
    for (AudioSource* source : {MusicSource(), FxSource()}) {
        if (source) {
            source->volume = 0;
            source->Stop();
            source->clip = nullptr;
        }
    }
}

void SoundLoaderManager::DestroyAllSounds() {
    Log::Info("DESTROY ALL SOUNDS");
    StopAllSounds();
    for (AudioSource* source : GameObject::FindComponents<AudioSource>())
        source->Stop();
    fadeOutFx = false;
}

// Each frame

void SoundLoaderManager::Update() {
    // The fades step first, so waiting music starts in the same frame in which the old fade ends.
    // StepFadeOut has left the source at 0 by then, and the fade-in raises it from the next frame
    // on.
    fadeOutLoop = fadeOutLoop && StepFadeOut(loopAudioSource);
    fadeOutFx = fadeOutFx && StepFadeOut(fxAudioSource);
    fadeIn = fadeIn && StepFadeIn();
    if (startNewLoop && !fadeOutLoop) {
        startNewLoop = false;
        fadeIn = true;
        StartLoopSound(loopSoundName, true);
    }
    // During a fade or a mute the flag simply stays set, so the change is delayed and not lost.
    if (volumeChanged && !fadeIn && !fadeOutLoop && !fadeOutFx && !stopAllSounds)
        ApplyVolumeChange();
}

bool SoundLoaderManager::StepFadeOut(AudioSource* source) {
    if (source && source->volume > kInaudibleVolume) {
        // With a delta of 0 the level would never drop, and a fade begun during a pause would hang
        // without this substitute.
        const float seconds = Time::DeltaTime() > 0 ? Time::DeltaTime() : kPausedFrameSeconds;
        source->volume = std::max(source->volume - seconds / kFadeOutSeconds, 0.0f);
        return true;
    }
    if (source)
        source->volume = 0;
    // A source that no longer exists also ends here, so effects do not stay blocked when it
    // vanishes in the middle of a fade.
    canStartSound = true;
    return false;
}

bool SoundLoaderManager::StepFadeIn() {
    if (!loopAudioSource || stopAllSounds || loopAudioSource->volume >= musicVolume)
        return false;
    // The rate is fixed, so climbing from 0 to a musicVolume of 0.5 takes 0.75 seconds, and to 1
    // takes 1.5.
    loopAudioSource->volume += Time::DeltaTime() / kFadeInSeconds;
    return true;
}

void SoundLoaderManager::ApplyVolumeChange() {
    if (fxAudioSource)
        fxAudioSource->volume = fxVolume;
    if (loopAudioSource && !volumeChangedInGame)
        loopAudioSource->volume = musicVolume;
    // Entries whose sound is gone are skipped here and removed by the next AddSpecialSound.
    for (SpecialSounds* sound : specialSounds)
        if (sound)
            sound->FollowFxVolume(fxVolume);
    volumeChanged = volumeChangedInGame = false;
}

} // namespace fc
