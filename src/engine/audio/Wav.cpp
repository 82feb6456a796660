/*
 * Reads and writes 16-bit PCM WAV files by copying plain structs to and from the stream. Both
 * readers rely on SeekToSamples, which checks the header and stops at the first sample;
 * ReadWavSamples then reads on from that place. The writer converts its float samples and puts out
 * one format chunk followed by one data chunk.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <string_view>

namespace fc {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read and written as they lie in memory");

constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kMaxSampleRateHz = 384000;

// These 8 bytes lie in memory just as in the file, without padding, so the fields must keep their
// order and sizes.
struct ChunkHeader {
    char id[4];
    std::uint32_t byteCount;

    bool Is(std::string_view name) const { return std::string_view(id, sizeof id) == name; }
};

// The 16 bytes that a PCM format chunk starts with, also free of padding.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsSupported() const {
        return encoding == kPcmEncoding && bitsPerSample == kBitsPerSample && (channels == 1 || channels == 2) &&
               sampleRate > 0 && sampleRate <= kMaxSampleRateHz;
    }
};

// Only for types that can be filled byte by byte. A short read gives false and leaves the stream
// failed, so later reads fail too.
template <class T>
bool Read(std::istream& file, T& value) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T>
void Write(std::ostream& file, const T& value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Goes to the end to measure and then back, since the caller reads on from the same place.
std::streamoff BytesLeft(std::istream& file) {
    const std::streampos here = file.tellg();
    const std::streampos end = file.seekg(0, std::ios::end).tellg();
    file.seekg(here);
    return end - here;
}

/// Leaves the file at its first sample.
std::optional<SoundFormat> SeekToSamples(std::istream& file) {
    ChunkHeader chunk{};
    char kind[4];
    if (!Read(file, chunk) || !chunk.Is("RIFF") || !Read(file, kind) || std::string_view(kind, sizeof kind) != "WAVE")
        return std::nullopt;

    // Stays all zero if the data comes before any format chunk, and is then refused as
    // unsupported.
    FormatChunk format{};
    // Ends at the data chunk or at a failed read; the stream's state tells them apart afterwards.
    while (Read(file, chunk) && !chunk.Is("data")) {
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        std::streamoff unread = std::streamoff{chunk.byteCount} + chunk.byteCount % 2;
        // A format chunk may be longer than the struct: with 18 bytes, 2 are left to skip.
        if (chunk.Is("fmt ") && chunk.byteCount >= sizeof format && Read(file, format))
            unread -= sizeof format;
        file.seekg(unread, std::ios::cur);
    }
    if (!file || !format.IsSupported())
        return std::nullopt;

    // The header may promise more than a file cut short still holds, so the smaller size counts.
    const std::streamoff byteCount = std::min<std::streamoff>(chunk.byteCount, BytesLeft(file));
    return SoundFormat{.sampleRate = static_cast<int>(format.sampleRate),
                       .channels = format.channels,
                       .frameCount = static_cast<int>(byteCount / (format.channels * sizeof(std::int16_t)))};
}

} // namespace

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Both signs scale by 32767, so -1 becomes -32767 and 0.5 is rounded up to 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    return pcm;
}

std::optional<SoundFormat> ReadWavFormat(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return SeekToSamples(file);
}

std::vector<std::int16_t> ReadWavSamples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<SoundFormat> format = SeekToSamples(file);
    if (!format)
        return {};
    // Holds whole frames only, so a partial one at the end is not read.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(format->frameCount) * format->channels);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    return samples;
}

bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels) {
    const std::vector<std::int16_t> pcm = ToPcm16(samples);
    const auto dataBytes = static_cast<std::uint32_t>(std::span(pcm).size_bytes());
    const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    constexpr char kKind[4] = {'W', 'A', 'V', 'E'};
    // The RIFF size leaves out its own 8-byte header: 4 + 2 * 8 + 16 makes 36, and the data is
    // added to that.
    constexpr std::uint32_t kHeaderBytes = sizeof kKind + 2 * sizeof(ChunkHeader) + sizeof(FormatChunk);

    std::ofstream file(path, std::ios::binary);
    Write(file, ChunkHeader{{'R', 'I', 'F', 'F'}, kHeaderBytes + dataBytes});
    Write(file, kKind);
    Write(file, ChunkHeader{{'f', 'm', 't', ' '}, sizeof(FormatChunk)});
    Write(file, FormatChunk{.encoding = kPcmEncoding,
                            .channels = static_cast<std::uint16_t>(channels),
                            .sampleRate = static_cast<std::uint32_t>(sampleRate),
                            .bytesPerSecond = static_cast<std::uint32_t>(sampleRate) * bytesPerFrame,
                            .bytesPerFrame = bytesPerFrame,
                            .bitsPerSample = kBitsPerSample});
    // Samples of 2 bytes make an even size, so no padding has to follow.
    Write(file, ChunkHeader{{'d', 'a', 't', 'a'}, dataBytes});
    file.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    // Closing writes out what is still buffered, so a disk that fills up at the end is reported as
    // well.
    file.close();
    return !file.fail();
}

} // namespace fc
