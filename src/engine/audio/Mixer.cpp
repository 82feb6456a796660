/*
 * Mirrors the submitted voices onto a fixed pool of OpenAL sources, one to a channel. A channel
 * goes from Free to Playing, and back to Free by fading out when its voice is dropped or by
 * ringing out when the clip ends. Samples are loaded into a buffer when a clip is first started;
 * later starts share that buffer for as long as the clip lives.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace fc {
namespace {

/// Room for the voices and for as many sounds again that are dying away.
constexpr int kChannelCount = 2 * Mixer::kMaxVoices;
/// Stopping a source dead would click, so it first gets a few frames to ramp down to silence.
constexpr int kFadeOutFrames = 3;

// A failed query leaves the state as stopped, so the channel is freed and not held.
bool HasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    // Pairs of a key and a value, ended by a zero. The limiter tames the peaks when many voices
    // add up.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), kAttributes);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback() {
    // clang-format off
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, kLoopbackRateHz,
                                      ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // clang-format on
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

// Takes over the device, which may be null: it is closed here if no context can be made, and
// otherwise by the mixer's destructor.
std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device(device), context(context), channels(kChannelCount) {
    alcMakeContextCurrent(context);
    // Voices arrive with distance already in their gain; the library only pans them.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels)
        alGenSources(1, &channel.source);
}

// OpenAL refuses to delete a buffer that a source still uses, so the sources go first. Both need
// the context, and the context needs the device.
Mixer::~Mixer() {
    for (Channel& channel : channels)
        alDeleteSources(1, &channel.source);
    for (Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Submit(std::span<const Voice> voices) {
    // Comes first, so that channels freed now can serve this frame's new voices.
    for (Channel& channel : channels)
        Retire(channel, voices);

    for (const Voice& voice : voices) {
        // A channel that is fading out does not match, so a voice that returns early is started on
        // another channel.
        const auto playing = std::ranges::find_if(channels, [&](const Channel& channel) {
            return channel.state == ChannelState::Playing && channel.voiceId == voice.id;
        });
        // When no channel is free the voice is passed over, and gets another chance if it is
        // submitted again.
        if (playing != channels.end())
            Adjust(*playing, voice);
        else if (const auto free = std::ranges::find(channels, ChannelState::Free, &Channel::state);
                 free != channels.end())
            Start(*free, voice);
    }
    // Follows Retire, which lets go of the clips of finished channels.
    FreeBuffersOfDeadClips();
}

void Mixer::Render(std::span<float> samples) {
    // The library counts frames, not samples: 1470 samples are 735 frames.
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / kLoopbackChannels));
}

void Mixer::Retire(Channel& channel, std::span<const Voice> voices) {
    bool finished = false;
    switch (channel.state) {
        case ChannelState::Free: break;
        case ChannelState::Playing:
            if (std::ranges::find(voices, channel.voiceId, &Voice::id) == voices.end()) {
                alSourcef(channel.source, AL_GAIN, 0);
                channel.state = ChannelState::FadingOut;
                channel.fadeFramesLeft = kFadeOutFrames;
            }
            break;
        case ChannelState::RingingOut: finished = HasStopped(channel.source); break;
        // Set to 3 in one Submit, the count gets to 0 in the third one after it.
        case ChannelState::FadingOut: finished = --channel.fadeFramesLeft == 0; break;
    }
    if (finished) {
        // OpenAL does not let go of the buffer of a playing source, so the stop comes first. The
        // buffer must be detached before it can be deleted.
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        // Keeps only the source, which is reused until the mixer is destroyed, and releases the
        // clip.
        channel = {.source = channel.source};
    }
}

void Mixer::Start(Channel& channel, const Voice& voice) {
    // Must be set before Adjust, which moves a voice that ends in its very first frame on to
    // RingingOut.
    channel.state = ChannelState::Playing;
    channel.voiceId = voice.id;
    channel.clip = voice.clip;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    // Done only at the start: from then on the source keeps its own time, and seeking every frame
    // would break up the sound.
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    Adjust(channel, voice);
    alSourcePlay(channel.source);
}

void Mixer::Adjust(Channel& channel, const Voice& voice) {
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    // OpenAL's space is right-handed and its listener looks down -z.
    alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    // A sound card runs a little behind the game, so the end of a clip is left to play out by itself.
    if (voice.ending)
        channel.state = ChannelState::RingingOut;
}

unsigned Mixer::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // The pointer of a dead clip locks to null, so a new clip at the same address cannot be given
    // its buffer.
    const auto known = std::ranges::find_if(buffers, [&](const Buffer& buffer) { return buffer.clip.lock() == clip; });
    if (known != buffers.end())
        return known->name;

    const std::vector<std::int16_t> samples = clip->LoadSamples();
    Buffer& buffer = buffers.emplace_back(Buffer{.clip = clip});
    alGenBuffers(1, &buffer.name);
    // OpenAL copies the samples, so they may be dropped when this method returns.
    alBufferData(buffer.name, clip->Format().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->Format().sampleRate);
    return buffer.name;
}

void Mixer::FreeBuffersOfDeadClips() {
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired())
            alDeleteBuffers(1, &buffer.name);
        return buffer.clip.expired();
    });
}

} // namespace fc
