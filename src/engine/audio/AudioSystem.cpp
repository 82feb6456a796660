/*
 * Turns the state of the playing sources into a list of voices once a frame, in the presentation
 * phase. Each unpaused playback moves on by unscaled time, heard or not, and those loud enough
 * become candidates. Mix ranks these and submits as many as the mixer has voices for. While
 * recording, it also renders the samples that the frame's time calls for.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

/// Quieter sounds run on without a voice.
constexpr float kLeastAudibleGain = 0.001f;
// A lower bound above zero keeps every playback moving forwards.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8;
/// The share of the maximum distance at which the last fade to silence begins.
constexpr float kFadeStartShare = 0.6f;
/// Within this many metres a sound has no side, or it would jump from ear to ear.
constexpr float kSidelessDistance = 0.5f;

// With the default distances of 1 and 100, a source 10 metres away gets 0.1; from 60 metres on the
// fade also pulls the gain down.
float DistanceGain(const AudioSource& source, float distance) {
    const float falloff = distance > source.minDistance ? source.minDistance / distance : 1;
    return falloff * SmoothStep(source.maxDistance, source.maxDistance * kFadeStartShare, distance);
}

} // namespace

void AudioSystem::OpenDevice() {
    recording = false;
    // The old mixer must go before the new one is made, because its destructor leaves no OpenAL
    // context current.
    mixer.reset();
    mixer = Mixer::OpenDevice();
    if (!mixer)
        Log::Warning("There is no sound device; playing without sound");
}

bool AudioSystem::StartRecording() {
    mixer.reset();
    mixer = Mixer::OpenLoopback();
    recordedSeconds = 0;
    recordedSamples.clear();
    recording = mixer != nullptr;
    return recording;
}

std::vector<float> AudioSystem::StopRecording() {
    // A mixer that plays through the sound card is left running. After a recording there is no
    // output until a device is opened again.
    if (std::exchange(recording, false))
        mixer.reset();
    return std::exchange(recordedSamples, {});
}

bool AudioSystem::SaveRecording(const std::string& path) {
    return WriteWav(path, StopRecording(), Mixer::kLoopbackRateHz, Mixer::kLoopbackChannels);
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Presentation)
        return;

    const float seconds = Time::UnscaledDeltaTime();
    // A source dropped here is tracked again at its next start.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->HasPlayback(); });
    // A paused source yields no candidates, so the mixer fades its voices out and starts them at
    // the kept position on resuming.
    for (AudioSource* source : sources)
        if (!source->paused && !Time::IsSuspended())
            Advance(*source, seconds);
    if (mixer)
        Mix(seconds);
    candidates.clear();
}

void AudioSystem::Track(AudioSource& source) {
    // A source listed twice would advance at double speed.
    if (std::ranges::find(sources, &source, &Ref<AudioSource>::Get) == sources.end())
        sources.emplace_back(source);
}

AudioSystem::Hearing AudioSystem::Hear(const AudioSource& source) const {
    const float volume = Clamp01(source.volume);
    if (!source.spatial)
        return {.gain = volume};

    Vec3 offset = source.Owner().Position();
    if (!listeners.empty()) {
        const GameObject& ears = listeners.back()->Owner();
        offset = ears.InverseTransformDirection(offset - ears.Position());
    }
    const float distance = Length(offset);
    return {.gain = volume * DistanceGain(source, distance),
            .direction = distance > kSidelessDistance ? offset : Vec3{}};
}

void AudioSystem::Advance(AudioSource& source, float seconds) {
    // Without a mixer the gain is 0, so positions move on but no clip has to load its samples.
    const Hearing hearing = mixer ? Hear(source) : Hearing{};
    if (source.main.clip)
        Advance(source, source.main, source.loop, hearing, seconds);
    for (AudioSource::Playback& oneShot : source.oneShots)
        Advance(source, oneShot, false, hearing, seconds);
    // An ended one-shot is marked by its empty clip.
    std::erase_if(source.oneShots, [](const AudioSource::Playback& oneShot) { return !oneShot.clip; });
}

void AudioSystem::Advance(const AudioSource& source, AudioSource::Playback& playback, bool loop, const Hearing& hearing,
                          float seconds) {
    // An infinite or NaN pitch would spoil the position for good, so it counts as 1.
    const float pitch = std::isfinite(source.pitch) ? Clamp(source.pitch, kMinPitch, kMaxPitch) : 1;
    const double length = playback.clip->Length();
    const double next = playback.position + seconds * pitch;
    // A clip of 2 seconds at 1.9 with a step of 0.2 gets to 2.1: looped it goes on at 0.1,
    // otherwise it ends. An empty clip ends even when looped, since fmod by 0 gives NaN.
    const bool ending = next >= length && (!loop || length == 0);

    // Comes before an ending playback is cleared, so that its last stretch is still heard.
    if (const float gain = hearing.gain * playback.volumeFactor; gain >= kLeastAudibleGain) {
        candidates.push_back({source.priority,
                              {.id = playback.voiceId,
                               .clip = playback.clip,
                               .position = playback.position,
                               .gain = gain,
                               .pitch = pitch,
                               .loop = loop,
                               .ending = ending,
                               .direction = hearing.direction}});
    }
    if (ending)
        playback = {};
    else
        playback.position = std::fmod(next, length);
}

void AudioSystem::Mix(float seconds) {
    // Negating the gain puts the louder sound first within a priority; ties keep their order.
    std::ranges::stable_sort(candidates, {},
                             [](const Candidate& each) { return std::pair(each.priority, -each.voice.gain); });
    std::vector<Voice> voices;
    for (Candidate& candidate : candidates)
        if (std::ssize(voices) < Mixer::kMaxVoices)
            voices.push_back(std::move(candidate.voice));
    mixer->Submit(voices);

    if (recording) {
        recordedSeconds += seconds;
        const std::size_t rendered = recordedSamples.size();
        // Rounding the running total keeps errors from adding up. A frame of 1/60 second brings
        // 735 stereo frames, which is 1470 samples.
        recordedSamples.resize(std::lround(recordedSeconds * Mixer::kLoopbackRateHz) * Mixer::kLoopbackChannels);
        mixer->Render(std::span(recordedSamples).subspan(rendered));
    }
}

} // namespace fc
