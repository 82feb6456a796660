#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

#include <string>

namespace fc {

class AudioListener;

/// Advances every playing source at the end of each frame, and has the most important ones heard. Reached through
/// `Global<AudioSystem>()`. It starts with no output at all, and then loads no samples.
class AudioSystem final : public System {
public:
    /// Plays through the sound card from now on; without one the game stays silent.
    void OpenDevice();
    /// Sends the mix to a recording in place of the sound card. False if that is not possible.
    bool StartRecording();
    /// Ends the recording and gives its interleaved stereo samples, at `Mixer::kLoopbackRateHz`.
    std::vector<float> StopRecording();
    /// Ends the recording and writes it as a WAV file.
    [[nodiscard]] bool SaveRecording(const std::string& path);

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    /// How a source reaches the listener in this frame.
    struct Hearing {
        float gain = 0;
        Vec3 direction;
    };

    struct Candidate {
        int priority = 0;
        Voice voice;
    };

    void Track(AudioSource& source);
    std::uint64_t NewVoiceId() { return ++lastVoiceId; }

    Hearing Hear(const AudioSource& source) const;
    void Advance(AudioSource& source, float seconds);
    void Advance(const AudioSource& source, AudioSource::Playback& playback, bool loop, const Hearing& hearing,
                 float seconds);
    void Mix(float seconds);

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Candidate> candidates;
    std::uint64_t lastVoiceId = 0;

    std::unique_ptr<Mixer> mixer;
    bool recording = false;
    double recordedSeconds = 0;
    std::vector<float> recordedSamples;
};

} // namespace fc
