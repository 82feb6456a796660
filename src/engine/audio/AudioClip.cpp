/*
 * Makes clips that know their format from the start but leave the samples behind a loader, which
 * runs anew at each request.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace fc {

AudioClip::AudioClip(std::string name, SoundFormat format, SampleLoader loader)
    : name(std::move(name)), format(format), loader(std::move(loader)) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int sampleRate,
                                                  int channels) {
    // An incomplete last frame is not counted: 5 stereo samples make 2 frames.
    const SoundFormat format{sampleRate, channels, static_cast<int>(samples.size()) / channels};
    return std::make_shared<AudioClip>(std::move(name), format, [pcm = ToPcm16(samples)] { return pcm; });
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(std::string name, const std::string& path) {
    const std::optional<SoundFormat> format = ReadWavFormat(path);
    if (!format) {
        Log::Error("{} is not a 16-bit WAV file", path);
        return nullptr;
    }
    // Captures only the path, so a file that has become unreadable by then gives no samples.
    return std::make_shared<AudioClip>(std::move(name), *format, [path] { return ReadWavSamples(path); });
}

} // namespace fc
