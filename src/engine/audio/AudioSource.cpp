/*
 * Holds what one source is playing, while the audio system moves the positions on and clears what
 * has ended. Each start goes through Begin, which registers the source and hands out a fresh voice
 * id.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace fc {

void AudioSource::Play() {
    // A different clip set during the pause makes this a new start.
    const bool resumes = paused && main.clip && main.clip == clip;
    paused = false;
    if (!resumes)
        main = Begin(clip, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeFactor) {
    if (Playback playback = Begin(std::move(oneShot), volumeFactor); playback.clip)
        oneShots.push_back(std::move(playback));
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    // With nothing running the flag stays false, or it would hold back a later one-shot.
    paused = HasPlayback();
}

void AudioSource::UnPause() {
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return HasPlayback() && !paused;
}

void AudioSource::SetTime(float seconds) {
    if (!main.clip)
        return;
    main.position = Clamp(seconds, 0, main.clip->Length());
    // The mixer ignores the position of a voice it already plays; a new id makes it start another
    // one there.
    main.voiceId = Global<AudioSystem>().NewVoiceId();
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSource::Playback AudioSource::Begin(std::shared_ptr<AudioClip> started, float volumeFactor) {
    // Not IsActiveAndEnabled: a neighbour may start this source from a creation hook that runs before its own.
    if (!started || !IsEnabled() || !Owner().IsActiveInHierarchy())
        return {};
    AudioSystem& system = Global<AudioSystem>();
    system.Track(*this);
    return {.clip = std::move(started), .voiceId = system.NewVoiceId(), .volumeFactor = volumeFactor};
}

} // namespace fc
