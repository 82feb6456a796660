/*
 * Makes test tones and measures what the engine plays. A recording takes the mixer's loopback
 * output while the engine runs, and both measurements read one ear from those interleaved samples.
 * One correlates them with a single known frequency; the other transforms a stretch of them and
 * searches a range for the loudest bin. Both scale their results to a sine's amplitude, so the two
 * can be compared.
 */
#include "support/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <complex>

namespace fc {

std::shared_ptr<AudioClip> MakeTone(std::string name, float hertz, float seconds) {
    constexpr int kRateHz = 44100;
    std::vector<float> samples(RoundToInt(seconds * kRateHz));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(kTwoPi * hertz * static_cast<float>(i) / kRateHz);
    return AudioClip::FromSamples(std::move(name), samples, kRateHz);
}

Recording Recording::Of(Engine& engine, float seconds) {
    // A failed start marks the test as failed but does not end it, so the engine still runs.
    EXPECT_TRUE(Global<AudioSystem>().StartRecording());
    engine.RunFor(seconds);
    Recording recording;
    recording.samples = Global<AudioSystem>().StopRecording();
    return recording;
}

float Recording::Level(float hertz, Ear ear) const {
    const std::size_t frameCount = samples.size() / Mixer::kLoopbackChannels;
    const double radiansPerFrame = kTwoPi * hertz / Mixer::kLoopbackRateHz;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        // Frames interleave the channels, so the ear's enum value is the offset within a frame.
        const double sample = samples[frame * Mixer::kLoopbackChannels + static_cast<std::size_t>(ear)];
        sum += sample * std::polar(1.0, radiansPerFrame * static_cast<double>(frame));
    }
    // A sine of amplitude A sums to about A * frameCount / 2: 0.5 over 48000 frames gives 12000,
    // scaled back to 0.5.
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frameCount));
}

Recording::Partial Recording::Strongest(float lowest, float highest, Ear ear) const {
    // A power-of-two stretch from the start, through a Hann window and a plain radix-2 transform.
    std::size_t size = 1;
    while (size * 2 <= samples.size() / Mixer::kLoopbackChannels)
        size *= 2;
    std::vector<std::complex<double>> bins(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double window = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(size));
        bins[i] = window * samples[i * Mixer::kLoopbackChannels + static_cast<std::size_t>(ear)];
    }
    // Puts the samples in bit-reversed order, which the in-place passes below need; with size 8, 3
    // (011) trades places with 6 (110). Swapping only when i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(bins[i], bins[j]);
    }
    for (std::size_t length = 2; length <= size; length *= 2) {
        const std::complex<double> step = std::polar(1.0, -kTwoPi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < length / 2; ++k, turn *= step) {
                const std::complex<double> even = bins[start + k], odd = bins[start + k + length / 2] * turn;
                bins[start + k] = even + odd;
                bins[start + k + length / 2] = even - odd;
            }
        }
    }
    const double hertzPerBin = static_cast<double>(Mixer::kLoopbackRateHz) / static_cast<double>(size);
    // Starting at bin 1 or above keeps a constant offset from winning.
    const auto first = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(lowest / hertzPerBin)));
    std::size_t best = first;
    for (std::size_t bin = first; bin <= highest / hertzPerBin && bin < size / 2; ++bin)
        if (std::abs(bins[bin]) > std::abs(bins[best]))
            best = bin;
    // The window halves a steady sine's amplitude.
    return {static_cast<float>(static_cast<double>(best) * hertzPerBin),
            static_cast<float>(4 * std::abs(bins[best]) / static_cast<double>(size))};
}

} // namespace fc
