#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace fc {

class AudioClip;

/// One sound as it should be heard during the coming frame.
struct Voice {
    std::uint64_t id = 0; ///< The same from frame to frame for as long as the sound goes on without a jump.
    std::shared_ptr<AudioClip> clip;
    double position = 0; ///< Seconds into the clip; read only when the voice is new to the mixer.
    float gain = 0;
    float pitch = 1;
    bool loop = false;
    bool ending = false; ///< The clip runs out in this frame.
    Vec3 direction{0};   ///< From the listener, in the listener's space; zero for a sound with no place.
};

/// The only code that talks to OpenAL. It decides nothing: it makes the device sound like the voices it is given.
class Mixer {
public:
    static constexpr int kMaxVoices = 48;
    static constexpr int kLoopbackRateHz = 44100;
    static constexpr int kLoopbackChannels = 2;

    /// The sound card; empty if there is none.
    static std::unique_ptr<Mixer> OpenDevice();
    /// A device that mixes only when asked to `Render`; empty if the library has no such thing.
    static std::unique_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Starts the voices that are new, adjusts the known ones, and fades out those that are no longer listed.
    void Submit(std::span<const Voice> voices);
    /// Fills `samples` with the interleaved mix. Only for a loopback mixer.
    void Render(std::span<float> samples);

private:
    enum class ChannelState { Free, Playing, RingingOut, FadingOut };

    struct Channel {
        unsigned source = 0;
        ChannelState state = ChannelState::Free;
        std::uint64_t voiceId = 0;
        int fadeFramesLeft = 0;
        std::shared_ptr<AudioClip> clip; ///< Keeps the buffer from being freed under the source.
    };

    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned name = 0;
    };

    static std::unique_ptr<Mixer> Open(ALCdevice_struct* device, const int* attributes);
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context);

    void Retire(Channel& channel, std::span<const Voice> voices);
    void Start(Channel& channel, const Voice& voice);
    static void Adjust(Channel& channel, const Voice& voice);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void FreeBuffersOfDeadClips();

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::vector<Channel> channels;
    std::vector<Buffer> buffers;
};

} // namespace fc
