/*
 * Synthesises the engine, horn and siren sounds sample by sample instead of loading recordings.
 * Each function fills a mono buffer at kRate, scales it to a fixed peak and stores the clip in the
 * resource cache under a name made from its parameters, so vehicles that ask for the same sound
 * share one clip.
 */
#include "content/traffic/TrafficSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

#include <cmath>
#include <vector>

namespace fc::content::traffic {
namespace {

constexpr int kRate = 22050;

/// A one-pole low-pass, run twice round the loop so that its end meets its start.
void Smooth(std::vector<float>& samples, float cutoffHz) {
    // The share of the distance to the new sample covered in one step: 900 Hz at 22050 samples a
    // second gives about 0.23. A higher cutoff brings it closer to 1, which is less smoothing.
    const float a = 1 - std::exp(-kTwoPi * cutoffHz / kRate);
    float state = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (float& sample : samples)
            sample = state += a * (sample - state);
}

void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0;
    for (const float sample : samples)
        largest = std::max(largest, std::abs(sample));
    // A silent buffer stays as it is, since its largest value of zero cannot be a divisor.
    if (largest > 0)
        for (float& sample : samples)
            sample *= peak / largest;
}

} // namespace

std::shared_ptr<AudioClip> EngineLoop(int cylinders, float idleHz) {
    const std::string name = "TrafficEngine_" + std::to_string(cylinders) + "_" + std::to_string(int(idleHz));
    return Resources::Cached<AudioClip>(name, [&] {
        // Whole numbers of firing cycles a second, so the loop closes.
        const float firing = std::round(idleHz);
        // The pattern of strengths repeats after this many firings. It is used as a divisor, so
        // cylinders must be above zero.
        const int cycle = cylinders;
        std::vector<float> samples(kRate);
        Rng dice(name);
        for (int i = 0; i < kRate; ++i) {
            const float t = float(i) / kRate;
            const float phase = Repeat(t * firing, 1);
            // Each firing is a decaying thump; uneven strengths give the engine its grumble.
            const int stroke = int(t * firing) % cycle;
            const float strength = 0.8f + 0.2f * std::sin(float(stroke) * 2.4f);
            // By the end of its cycle a thump has decayed to e^-9, about 0.0001, so the jump in
            // phase to the next firing makes no click.
            float value = strength * std::exp(-phase * 9) * std::sin(kTwoPi * phase * 2.2f);
            value += 0.35f * std::sin(kTwoPi * t * firing * 0.5f);
            value += 0.08f * (dice.Value() * 2 - 1);
            samples[i] = value;
        }
        Smooth(samples, 900);
        Normalise(samples, 0.7f);
        return AudioClip::FromSamples(name, samples, kRate);
    });
}

std::shared_ptr<AudioClip> HornClip(float lowHz) {
    const std::string name = "TrafficHorn_" + std::to_string(int(lowHz));
    return Resources::Cached<AudioClip>(name, [&] {
        constexpr float kSeconds = 0.45f;
        std::vector<float> samples(std::size_t(kSeconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = float(i) / kRate;
            // Rises over 20 ms and falls over the last 50 ms, because a sudden start or stop would
            // click.
            const float envelope = std::min({1.0f, t / 0.02f, (kSeconds - t) / 0.05f});
            float value = 0;
            // Two notes about a major third apart, each with five harmonics that weaken as 1/n:
            // 420 Hz is joined by about 529 Hz.
            for (const float hz : {lowHz, lowHz * 1.26f})
                for (int harmonic = 1; harmonic <= 5; ++harmonic)
                    value += std::sin(kTwoPi * hz * harmonic * t) / float(harmonic);
            samples[i] = envelope * value;
        }
        Normalise(samples, 0.6f);
        return AudioClip::FromSamples(name, samples, kRate);
    });
}

std::shared_ptr<AudioClip> SirenClip() {
    return Resources::Cached<AudioClip>("TrafficSiren", [] {
        constexpr float kSeconds = 5, kWailSeconds = 1.25f;
        std::vector<float> samples(std::size_t(kSeconds * kRate));
        float phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float t = float(i) / kRate;
            // Runs from 0 up to 1 and back in each 1.25 s, so the 5 s clip holds four whole wails
            // between 650 and 1350 Hz.
            const float sweep = 0.5f - 0.5f * std::cos(kTwoPi * t / kWailSeconds);
            // The phase is accumulated because the pitch keeps changing; multiplying the current
            // frequency by the time would give wrong pitches. Wrapping at 1 keeps the float
            // precise, and both sines below complete whole turns there.
            phase = Repeat(phase + (650 + 700 * sweep) / kRate, 1);
            const float envelope = std::min({1.0f, t / 0.05f, (kSeconds - t) / 0.2f});
            samples[i] = envelope * (std::sin(kTwoPi * phase) + 0.3f * std::sin(2 * kTwoPi * phase));
        }
        Normalise(samples, 0.55f);
        return AudioClip::FromSamples("TrafficSiren", samples, kRate);
    });
}

} // namespace fc::content::traffic
