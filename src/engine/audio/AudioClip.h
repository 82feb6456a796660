#pragma once

#include "engine/audio/Wav.h"

#include <functional>
#include <memory>

namespace fc {

/// A recording. Its length is known at once; its samples are fetched only when somebody is about to hear them.
class AudioClip {
public:
    using SampleLoader = std::function<std::vector<std::int16_t>()>;

    /// From interleaved samples in -1..1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int sampleRate,
                                                  int channels = 1);
    /// From a 16-bit PCM WAV file. Empty, with a logged error, if it is not one.
    static std::shared_ptr<AudioClip> FromWavFile(std::string name, const std::string& path);

    AudioClip(std::string name, SoundFormat format, SampleLoader loader);

    const std::string& Name() const { return name; }
    const SoundFormat& Format() const { return format; }
    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(format.frameCount) / static_cast<float>(format.sampleRate); }
    /// The interleaved samples. The clip keeps no copy of what it reads from a file.
    std::vector<std::int16_t> LoadSamples() const { return loader(); }

private:
    std::string name;
    SoundFormat format;
    SampleLoader loader;
};

} // namespace fc
