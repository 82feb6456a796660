#pragma once

#include "engine/core/Random.h"

#include <span>
#include <vector>

namespace fc::content::sounds {

/// Every generated sound is made at this rate.
inline constexpr int kRateHz = 44100;

inline float SecondsToFrames(float seconds) {
    return seconds * kRateHz;
}
/// A level in decibels as a factor on the amplitude.
float Decibels(float db);
float MidiToHertz(float note);

/// A two-pole filter, set up after the usual cookbook formulas. Frequencies in Hz.
class Biquad {
public:
    static Biquad LowPass(float hertz, float q = 0.707f);
    static Biquad HighPass(float hertz, float q = 0.707f);
    /// A gain of 1 at the centre.
    static Biquad BandPass(float hertz, float q);

    float operator()(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    /// Keeps the sound going when a moving filter is redesigned.
    void CarryStateFrom(const Biquad& other) {
        z1 = other.z1;
        z2 = other.z2;
    }
    void Run(std::span<float> samples) {
        for (float& sample : samples)
            sample = (*this)(sample);
    }

private:
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0, b1, b2, a1, a2;
    float z1 = 0, z2 = 0;
};

/// White noise in -1..1 that is the same on every run for the same seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : rng(seed) {}
    float operator()() { return rng.Range(-1.0f, 1.0f); }

private:
    Rng rng;
};

/// A mono buffer that sounds are drawn into, with the shapes that most effects are made of.
class Track {
public:
    explicit Track(float seconds);

    std::vector<float>& Samples() { return samples; }
    float Seconds() const { return static_cast<float>(samples.size()) / kRateHz; }

    /// A sine that starts at `hertz`, glides by `glide` (a factor reached after `decay`), rises in `attack` and
    /// dies away with the time constant `decay`, all in seconds.
    struct Tone {
        float hertz = 440;
        float amplitude = 0.5f;
        float attack = 0.002f;
        float decay = 0.2f;
        float glide = 1;
        float phase = 0;
    };
    void Add(float at, const Tone& tone);
    /// Struck metal, glass or wood: partials at these ratios of `hertz`, the higher ones quieter and shorter.
    void Strike(float at, float hertz, std::span<const float> ratios, float amplitude, float decay);
    /// Filtered noise: `hertz` and `q` shape it as a band, or as a low pass when q is 0; `glide` moves the band.
    struct Hiss {
        float hertz = 1000;
        float q = 1;
        float amplitude = 0.5f;
        float attack = 0.005f;
        float hold = 0;
        float decay = 0.1f;
        float glide = 1;
        std::uint64_t seed = 1;
    };
    void Add(float at, const Hiss& hiss);

    /// Scales the whole track so that its peak is at `peakDb` (below full scale).
    void NormaliseTo(float peakDb);
    /// Fades at both ends, so that a one-shot neither starts nor ends with a step.
    void FadeEdges(float inSeconds = 0.002f, float outSeconds = 0.05f);

private:
    std::vector<float> samples;
};

/// Runs `filter` over a loop twice and keeps the second pass, so that what rings at its end rings on into its start.
template <class Filter>
void RunRound(std::span<float> loop, Filter&& filter) {
    for (const float sample : loop)
        filter(sample);
    for (float& sample : loop)
        sample = filter(sample);
}
/// The nearest frequency that makes whole periods in a loop of so many frames.
float WholeHertz(float hertz, std::size_t frames);
/// So many frames of noise, to be heard as a loop.
std::vector<float> NoiseLoop(std::size_t frames, std::uint64_t seed);

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);
/// A gain that brings the samples to the RMS, unless that would put the peak above `peakDb`.
float GainFor(std::span<const float> samples, float rmsDb, float peakDb);
void Scale(std::span<float> samples, float gain);

} // namespace fc::content::sounds
