#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fc {

class AudioClip;

/// Plays one clip, and any number of one-shots on top of it. Playback follows the frames in unscaled time, whether or
/// not there is a device, so a paused game still sounds. Disabling the source stops it.
class AudioSource final : public Component {
public:
    static constexpr int kDefaultPriority = 128;
    static constexpr int kLowestPriority = 256;

    /// What the next `Play` starts.
    std::shared_ptr<AudioClip> clip;
    float volume = 1; ///< Heard as 0..1.
    float pitch = 1;  ///< A factor on the playing speed.
    bool loop = false;
    bool playOnEnable = false;
    /// 0..256. When voices run short the lower numbers are heard, then the louder sounds.
    int priority = kDefaultPriority;

    /// The sound comes from the object's place, and fades with distance; otherwise it is heard the same everywhere.
    bool spatial = false;
    float minDistance = 1;   ///< Metres within which it has its full volume; it halves with each doubling beyond.
    float maxDistance = 100; ///< Metres at which it has faded to nothing.

    /// Plays `clip` from its start, or goes on where it was paused. Nothing happens on a disabled source.
    void Play();
    /// Plays a clip once, at this source's volume times the factor, leaving `clip` alone. An empty clip is ignored.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeFactor = 1);
    /// These three also act on the one-shots.
    void Stop();
    void Pause();
    void UnPause();

    /// `clip` or a one-shot is running, audibly or not.
    bool IsPlaying() const;
    /// Seconds into `clip`; 0 when it is stopped.
    float Time() const { return static_cast<float>(main.position); }
    /// Jumps within the running clip.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Playback {
        std::shared_ptr<AudioClip> clip; ///< Empty when stopped.
        std::uint64_t voiceId = 0;
        double position = 0;
        float volumeFactor = 1;
    };

    Playback Begin(std::shared_ptr<AudioClip> started, float volumeFactor);
    bool HasPlayback() const { return main.clip || !oneShots.empty(); }

    Playback main;
    std::vector<Playback> oneShots;
    bool paused = false;
};

} // namespace fc
