#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/SoundNames.h"

#include <memory>

namespace fc {

class AudioClip;
class AudioSource;
class SpecialSounds;

/// Plays the music and the short effects, and keeps the special sounds in step with the effects volume.
/// Volumes are 0 to 1. A change of volume is applied in the next frame in which nothing fades.
class SoundLoaderManager : public Component {
public:
    static constexpr std::string_view kFolder = "Sounds";

    /// Until this has run no effect starts.
    void InitializeSoundManager(float volume);
    /// Null when there is no such clip.
    static std::shared_ptr<AudioClip> LoadSoundByName(std::string_view soundName, std::string_view folderName);

    // Effects. One that does not loop sounds at the square of its volume.

    void AddFxSound(SoundNames sound, bool loop = false, float customVolume = 1);
    void AddFxSound(std::string_view sound, std::string_view location, bool loop);
    void AddFxSound(std::shared_ptr<AudioClip> sound, bool loop);
    /// Plays on the caller's own source, which holds the clip afterwards.
    void AddFxSound(std::string_view sound, AudioSource& source, std::string_view location, bool loop);
    void StopFxSounds();

    // Music

    /// Other music that is playing fades out first; the same music starts over.
    void AddLoopSound(SoundNames sound, bool withFadeIn = true, bool loop = true);
    void StartLoopSound(std::shared_ptr<AudioClip> clip, bool loop);
    void FadeOutLoop();
    void FadeInLoop();
    void StopMusic();

    // Special sounds

    /// Starts the sound. It follows the effects volume for as long as it exists.
    void AddSpecialSound(SpecialSounds& sound, bool loop);
    void StopSpecialSounds();

    // Volumes

    void SetSoundVolume(float adjustPercent);
    /// These three leave the music that is playing at its level.
    void SetSoundVolumeInGame(float adjustPercent);
    void SetMusicVolume(float adjustPercent);
    void SetFxVolume(float adjustPercent);
    void SetSoundWhenInterstitial();
    void RestoreSoundWhenInterstitial() { SetSoundVolume(tempMusicVolume); }
    /// Toggle between silence and full volume.
    void ChangeFxState();
    void ChangeMusicState();

    float GetFxVolume() const { return fxVolume; }
    float GetMusicVolume() const { return musicVolume; }
    float GetSoundVolume() const { return musicVolume; }
    bool GetFxStatus() const { return fxOn; }
    bool GetMusicStatus() const { return musicOn; }
    void SetFxStatus(bool on) { fxOn = on; }
    void SetMusicStatus(bool on) { musicOn = on; }

    // Stopping

    /// No effect starts until a fade-out has finished.
    void StopSoundsWithFade();
    void MuteAllSounds();
    void ResumeAllSounds();
    void StopAllSounds();
    /// Also stops every other source in the scene.
    void DestroyAllSounds();

    /// Null until something has played on them.
    AudioSource* MusicSource() const { return loopAudioSource; }
    AudioSource* FxSource() const { return fxAudioSource; }

    void Update() override;

private:
    AudioSource& Provide(Ref<AudioSource>& slot);
    void PlayFx(std::shared_ptr<AudioClip> clip, bool loop, float customVolume);
    /// Each returns whether the fade goes on.
    bool StepFadeOut(AudioSource* source);
    bool StepFadeIn();
    void ApplyVolumeChange();

    Ref<AudioSource> loopAudioSource;
    Ref<AudioSource> fxAudioSource;
    std::vector<Ref<SpecialSounds>> specialSounds;

    float fxVolume = 1;
    float musicVolume = 1;
    float currentFxVolume = 0;
    float currentMusicVolume = 0;
    float tempMusicVolume = 0;
    bool fxOn = false;
    bool musicOn = false;
    bool volumeChanged = false;
    bool volumeChangedInGame = false;

    std::optional<SoundNames> currentLoopSound;
    std::shared_ptr<AudioClip> loopSoundName;
    bool fadeIn = false;
    bool fadeOutLoop = false;
    bool fadeOutFx = false;
    /// `loopSoundName` waits for the old music to fade out.
    bool startNewLoop = false;
    bool stopAllSounds = false;
    bool canStartSound = false;
};

} // namespace fc
