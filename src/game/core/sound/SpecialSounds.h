#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace fc {

class AudioClip;
class AudioSource;
class GameObject;

/// A sound with a source of its own, such as an engine or the rain, whose volume follows the effects volume once it is
/// given to `SoundLoaderManager::AddSpecialSound`. Its owner keeps it in place, say in a `std::optional`; when it ends,
/// so does the object that it made for its source.
class SpecialSounds : public Tracked {
public:
    /// Without a `source` it makes one, on a child of `parent` named `objectName` or else after the clip.
    SpecialSounds(std::shared_ptr<AudioClip> clip, GameObject* parent, std::string objectName = {}, float minVolume = 0,
                  float maxVolume = 1, float minPitch = 1, float maxPitch = 1, AudioSource* source = nullptr);
    ~SpecialSounds();

    bool IsInitialized() const { return audioSource != nullptr; }
    void SetAudiosource(AudioSource* source);
    /// Makes a source on a new child of `parent`.
    void CreateAudioSource(GameObject* parent, std::string objectName = {});
    /// The object that carries the source, if there is one.
    GameObject* SourceObject() const;
    void SetDefaultVolumeAndPitch(float newMinVolume, float newMaxVolume, float newMinPitch, float newMaxPitch);

    /// Plays at once.
    void SetClip(std::shared_ptr<AudioClip> clip, bool loop);
    /// The owner's level, which is multiplied by the effects volume.
    void SetVolume(float volume);
    /// Applies a new effects volume to the owner's level; a sound that has been given no level takes it squared.
    void FollowFxVolume(float fxVolume);
    /// The source's volume, effects volume included.
    float GetVolume() const;
    void SetPitch(float pitch);
    float GetPitch() const;

    bool IsPlaying() const;
    void PlaySound();
    void StopSound();
    void PauseSound();
    void ResumeSound();

    std::shared_ptr<AudioClip> audioClip;
    Ref<AudioSource> audioSource;
    /// Ranges kept for the owner's use.
    float minVolume, maxVolume, minPitch, maxPitch;

private:
    std::optional<float> level;
    Ref<GameObject> ownObject;
};

} // namespace fc
