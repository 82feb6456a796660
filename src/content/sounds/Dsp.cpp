/*
 * Builds sounds by adding decaying sines and filtered noise into a mono buffer, then measures and
 * scales the result. Each drawing call mixes onto what is already there, so sounds may overlap,
 * while normalising and fading act on whatever has been drawn so far and belong after the drawing.
 * Strikes are stacks of sines, and hisses send seeded noise through the two-pole filters, which
 * share one design step. The level helpers at the end work on plain sample spans, so loops made
 * without a track can use them too.
 */
#include "content/sounds/Dsp.h"

#include <algorithm>
#include <cmath>

namespace fc::content::sounds {
namespace {

/// Below this a partial or a hiss is no longer heard, so drawing it stops.
constexpr float kSilentFactor = 1e-4f;
/// How much quieter, and how much sooner gone, each higher partial of a strike is.
constexpr float kPartialShare = 0.75f, kPartialDecayShare = 0.6f;
/// Partials above this pierce more than they sparkle, and near the top they would fold back down as false notes.
constexpr float kHighestHertz = 14000;

struct Coefficients {
    float omega, alpha;
};

// The cap at 0.45 of the rate (19845 Hz) keeps the corner below half the rate, where the filter
// formulas stop working. `q` divides, so it must not be 0.
Coefficients Design(float hertz, float q) {
    const float omega = kTwoPi * std::min(hertz, kRateHz * 0.45f) / kRateHz;
    return {omega, std::sin(omega) / (2 * q)};
}

} // namespace

float Decibels(float db) {
    return std::pow(10.0f, db / 20);
}

float MidiToHertz(float note) {
    return 440 * std::pow(2.0f, (note - 69) / 12);
}

// Dividing by a0 up front lets the per-sample step leave it out. Inside the initialisers the names
// mean the parameters, not the members.
Biquad::Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
    : b0(b0 / a0), b1(b1 / a0), b2(b2 / a0), a1(a1 / a0), a2(a2 / a0) {}

Biquad Biquad::LowPass(float hertz, float q) {
    const auto [omega, alpha] = Design(hertz, q);
    const float c = std::cos(omega);
    return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::HighPass(float hertz, float q) {
    const auto [omega, alpha] = Design(hertz, q);
    const float c = std::cos(omega);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::BandPass(float hertz, float q) {
    const auto [omega, alpha] = Design(hertz, q);
    return {alpha, 0, -alpha, 1 + alpha, -2 * std::cos(omega), 1 - alpha};
}

Track::Track(float seconds) : samples(static_cast<std::size_t>(SecondsToFrames(seconds))) {}

// A tone whose highest pitch passes the limit is dropped whole: 9000 Hz with a glide of 1.8 would
// reach 16200, so nothing is drawn. Attack, decay and glide must be above 0, as they are divided
// by or passed to a logarithm.
void Track::Add(float at, const Tone& tone) {
    if (tone.hertz * std::max(tone.glide, 1.0f) > kHighestHertz)
        return;
    const auto first = static_cast<std::size_t>(SecondsToFrames(at));
    const float glidePerSecond = std::log(tone.glide) / tone.decay;
    double phase = tone.phase;
    for (std::size_t i = first; i < samples.size(); ++i) {
        const float t = static_cast<float>(i - first) / kRateHz;
        const float envelope = std::min(t / tone.attack, 1.0f) * std::exp(-t / tone.decay);
        // The envelope starts at 0, so without the check on the attack the loop would end on its
        // first frame. With a decay of 0.1 s the tone stops after about 0.92 s.
        if (t > tone.attack && envelope < kSilentFactor)
            break;
        const float hertz = tone.hertz * std::exp(glidePerSecond * std::min(t, tone.decay));
        // Phase is summed in cycles from the current pitch, which keeps the wave unbroken while it
        // glides.
        phase += hertz / kRateHz;
        samples[i] += tone.amplitude * envelope * static_cast<float>(std::sin(kTwoPi * (phase - std::floor(phase))));
    }
}

// Loudness and length fall by position in `ratios`, not by the ratio itself: the third partial
// gets 0.5625 of the amplitude and 0.36 of the decay. Partials too high to draw still use up their
// step.
void Track::Strike(float at, float hertz, std::span<const float> ratios, float amplitude, float decay) {
    float share = 1, decayShare = 1;
    for (const float ratio : ratios) {
        Add(at,
            Tone{
                .hertz = hertz * ratio, .amplitude = amplitude * share, .attack = 0.001f, .decay = decay * decayShare});
        share *= kPartialShare;
        decayShare *= kPartialDecayShare;
    }
}

void Track::Add(float at, const Hiss& hiss) {
    const auto first = static_cast<std::size_t>(SecondsToFrames(at));
    Noise noise(hiss.seed);
    const float length = hiss.attack + hiss.hold;
    // The glide is complete one decay after the hold ends and, unlike a tone's, carries on past
    // that point.
    const float glidePerSecond = std::log(hiss.glide) / std::max(length + hiss.decay, 0.001f);
    // The band is redesigned every so often as it glides; a filter changed every sample costs too much for nothing.
    constexpr std::size_t kRedesignFrames = 64;
    Biquad filter = hiss.q > 0 ? Biquad::BandPass(hiss.hertz, hiss.q) : Biquad::LowPass(hiss.hertz);
    for (std::size_t i = first; i < samples.size(); ++i) {
        const float t = static_cast<float>(i - first) / kRateHz;
        const float envelope = t < hiss.attack ? t / hiss.attack
                               : t < length    ? 1
                                               : std::exp(-(t - length) / hiss.decay);
        if (t > length && envelope < kSilentFactor)
            break;
        if (hiss.glide != 1 && (i - first) % kRedesignFrames == 0) {
            const float hertz = hiss.hertz * std::exp(glidePerSecond * t);
            Biquad next = hiss.q > 0 ? Biquad::BandPass(hertz, hiss.q) : Biquad::LowPass(hertz);
            // A new filter starts with empty state, which would click at each redesign.
            next.CarryStateFrom(filter);
            filter = next;
        }
        samples[i] += hiss.amplitude * envelope * filter(noise());
    }
}

void Track::NormaliseTo(float peakDb) {
    // The floor keeps a silent track silent instead of dividing by zero.
    Scale(samples, Decibels(peakDb) / std::max(Peak(samples), 1e-9f));
}

void Track::FadeEdges(float inSeconds, float outSeconds) {
    const auto fade = [&](float seconds, auto&& at) {
        // Each fade takes at most half the track, so the two never overlap on a short one.
        const std::size_t frames = std::min(static_cast<std::size_t>(SecondsToFrames(seconds)), samples.size() / 2);
        for (std::size_t i = 0; i < frames; ++i)
            at(i) *= static_cast<float>(i) / static_cast<float>(frames);
    };
    fade(inSeconds, [&](std::size_t i) -> float& { return samples[i]; });
    fade(outSeconds, [&](std::size_t i) -> float& { return samples[samples.size() - 1 - i]; });
}

float WholeHertz(float hertz, std::size_t frames) {
    const float seconds = static_cast<float>(frames) / kRateHz;
    return std::max(1.0f, std::round(hertz * seconds)) / seconds;
}

std::vector<float> NoiseLoop(std::size_t frames, std::uint64_t seed) {
    Noise noise(seed);
    std::vector<float> loop(frames);
    for (float& sample : loop)
        sample = noise();
    return loop;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The smaller gain wins: an RMS of 0.05 aimed at -20 dB asks for 2, but a peak of 0.4 held to -6
// dB allows only about 1.25.
float GainFor(std::span<const float> samples, float rmsDb, float peakDb) {
    return std::min(Decibels(rmsDb) / std::max(Rms(samples), 1e-9f), Decibels(peakDb) / std::max(Peak(samples), 1e-9f));
}

void Scale(std::span<float> samples, float gain) {
    for (float& sample : samples)
        sample *= gain;
}

} // namespace fc::content::sounds
