#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fc {

/// The shape of a run of interleaved samples. A frame is one sample of each channel.
struct SoundFormat {
    int sampleRate = 44100;
    int channels = 1; ///< 1 or 2. Only mono sounds can be placed in the world.
    int frameCount = 0;
};

/// Samples in -1..1 as 16-bit ones; what lies outside is clipped.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

/// Reads only the header. Empty unless the file is a mono or stereo 16-bit PCM WAV.
std::optional<SoundFormat> ReadWavFormat(const std::string& path);
/// The interleaved samples; none if the file cannot be read.
std::vector<std::int16_t> ReadWavSamples(const std::string& path);
[[nodiscard]] bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels);

} // namespace fc
