#include "content/sounds/EngineVoice.h"

#include "content/sounds/Dsp.h"

#include <array>
#include <cmath>

namespace fc::content::sounds {
namespace {

constexpr float kSecondsPerMinute = 60;
/// A four-stroke engine fires each cylinder once in two turns.
constexpr float kTurnsPerCycle = 2;

/// How much each cylinder's pulse is early or late (in shares of the gap between two pulses) and how strong, for a
/// fully uneven engine. The pattern repeats for engines of more than eight cylinders.
constexpr std::array kTimingPattern{0.0f, 0.22f, -0.1f, 0.3f, -0.18f, 0.12f, -0.26f, 0.05f};
constexpr std::array kStrengthPattern{0.25f, -0.2f, 0.35f, -0.3f, 0.1f, -0.15f, 0.3f, -0.25f};

/// The width of a firing pulse in seconds: narrow is bright.
constexpr float kSharpPulseSeconds = 0.00025f, kDullPulseSeconds = 0.0009f;
/// Where the exhaust's note starts to round off, in the loop's own units (a full-throttle pulse peaks at about 1).
constexpr float kSaturationKnee = 2.5f;
/// How much combustion noise rides on each pulse of a fully rasping engine.
constexpr float kGritShare = 0.6f;
/// An engine at idle is this much quieter than at its top, over what its slower pulses already take away.
constexpr float kIdleLevel = 0.45f;
/// A pulse has died away after this many widths.
constexpr float kPulseWidths = 10;

/// Adds `pulse` (a shape that starts at 0) to the loop at a position in frames, wrapping round its end.
template <class Shape>
void Stamp(std::vector<float>& loop, double at, int length, Shape&& shape) {
    const auto frames = static_cast<std::int64_t>(loop.size());
    const auto first = static_cast<std::int64_t>(std::ceil(at));
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(first + i) - at;
        loop[static_cast<std::size_t>(((first + i) % frames + frames) % frames)] += shape(static_cast<float>(t));
    }
}

/// Firing pulses, each a quick swell of pressure with a burst of combustion noise on top.
std::vector<float> Excitation(const EngineVoice& voice, float rpm, float load, int frames) {
    std::vector<float> loop(static_cast<std::size_t>(frames));
    const double cycleFrames = kTurnsPerCycle * kSecondsPerMinute / rpm * kRateHz;
    const int cycles = static_cast<int>(std::lround(frames / cycleFrames));
    const int cylinders = voice.cylinders;
    Rng rng(voice.seed * 7919 + static_cast<std::uint64_t>(rpm) * 31 + static_cast<std::uint64_t>(load * 100));
    Noise noise(voice.seed);

    const float overrun = 1 - load;
    const float width = Lerp(kSharpPulseSeconds, kDullPulseSeconds, 0.6f * overrun + 0.4f * (1 - voice.rasp)) * kRateHz;
    const int pulseFrames = static_cast<int>(width * kPulseWidths);
    const float noiseFrames = width * (1 + 2 * voice.rasp);
    const float strength = 0.25f + 0.75f * load;
    const float jitter = 0.01f + 0.04f * overrun;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (int k = 0; k < cylinders; ++k) {
            const std::size_t pattern = static_cast<std::size_t>(k) % kTimingPattern.size();
            const float slot =
                static_cast<float>(k) + voice.unevenness * kTimingPattern[pattern] + rng.Range(-jitter, jitter);
            // Half a gap in, so that the loop starts and ends between two pulses rather than on one.
            const double at = (cycle + (slot + 0.5f) / static_cast<float>(cylinders)) * cycleFrames;
            float amplitude = strength * (1 + voice.unevenness * kStrengthPattern[pattern]) *
                              (1 + rng.Range(-1.0f, 1.0f) * (0.04f + 0.25f * overrun));
            // On the overrun a sporting engine pops now and then as unburnt fuel catches in the pipe.
            const bool pop = overrun > 0.5f && rng.Chance(0.02f * voice.rasp);
            if (pop)
                amplitude *= 2.5f;
            const float grit = kGritShare * voice.rasp * (0.4f + 0.6f * load) + (pop ? 1.0f : 0.0f);
            Stamp(loop, at, pulseFrames, [&](float t) {
                const float shape = t / width * std::exp(1 - t / width);
                return amplitude * (shape + grit * noise() * std::exp(-t / noiseFrames));
            });
        }
    }
    return loop;
}

/// The pulses rung through the pipes and the silencer.
void Exhaust(const EngineVoice& voice, float load, std::vector<float>& loop) {
    const std::vector<float> raw = loop;
    Biquad muffleA = Biquad::LowPass(voice.muffleHz, 0.6f), muffleB = Biquad::LowPass(voice.muffleHz * 1.3f, 0.7f);
    RunRound(std::span(loop), [&](float x) { return muffleB(muffleA(x)); });

    // The pipe's resonances: the lowest strong and narrow, the higher ones brighter the more rasp there is.
    struct Resonance {
        float ratio, q, gain;
    };
    const std::array resonances{Resonance{1, 2.5f, 0.8f}, Resonance{2.7f, 4, 0.45f + 0.3f * voice.rasp},
                                Resonance{5.3f, 5, 0.35f * voice.rasp}};
    for (const Resonance& resonance : resonances) {
        std::vector<float> rung = raw;
        RunRound(std::span(rung), Biquad::BandPass(voice.exhaustHz * resonance.ratio, resonance.q));
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] += resonance.gain * rung[i];
    }
    RunRound(std::span(loop), Biquad::HighPass(28));
    // Pushed harder at full throttle, the note takes on a growl.
    // The knee is fixed, so that the louder loops are rounded off more and the quieter ones keep their level.
    const float knee = kSaturationKnee / (1 + 2 * load * (0.5f + voice.rasp));
    for (float& sample : loop)
        sample = knee * std::tanh(sample / knee);
}

/// A turbocharger's whistle that rises with the rpm and comes in with the load.
void Whistle(const EngineVoice& voice, float rpm, float load, float topRpm, std::vector<float>& loop) {
    if (voice.whistle <= 0)
        return;
    const float share = rpm / topRpm;
    const float seconds = static_cast<float>(loop.size()) / kRateHz;
    // Whole periods in the loop, so that it joins.
    const float hertz = std::round((1500 + 3500 * share) * seconds) / seconds;
    const float amplitude = 0.05f * voice.whistle * load * share * share * Peak(loop);
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] +=
            amplitude * std::sin(kTwoPi * static_cast<float>(std::fmod(hertz * static_cast<double>(i) / kRateHz, 1.0)));
}

/// An electric motor: the whine of its poles and of its reduction gear, and a little air.
std::vector<float> Motor(const EngineVoice& voice, float rpm, float load, float topRpm, int frames) {
    std::vector<float> loop(static_cast<std::size_t>(frames));
    const float share = rpm / topRpm;
    const float shaftHertz = rpm / kSecondsPerMinute;
    struct Order {
        float order, amplitude;
    };
    // Orders of the shaft's rate: they fit the loop whole because it holds whole turns.
    const std::array orders{Order{8, 0.5f}, Order{24, 0.35f}, Order{48, 0.12f}, Order{2, 0.2f}};
    const float level = (0.15f + 0.85f * share) * (0.35f + 0.65f * load);
    for (const Order& order : orders) {
        const float hertz = shaftHertz * order.order;
        if (hertz > 16000)
            continue;
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] += level * order.amplitude *
                       std::sin(kTwoPi * static_cast<float>(std::fmod(hertz * static_cast<double>(i) / kRateHz, 1.0)));
    }
    Noise noise(voice.seed);
    std::vector<float> air(loop.size());
    for (float& sample : air)
        sample = noise();
    // The air is periodic too: it is the same noise every time round, rung through a band that rises with the rpm.
    RunRound(std::span(air), Biquad::BandPass(400 + 1600 * share, 0.8f));
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] += 0.25f * level * air[i];
    return loop;
}

} // namespace

LoopTiming TimeLoop(float rpm, float seconds) {
    const double cycleSeconds = kTurnsPerCycle * kSecondsPerMinute / rpm;
    const double cycles = std::max(1.0, std::round(seconds / cycleSeconds));
    const int frames = static_cast<int>(std::lround(cycles * cycleSeconds * kRateHz));
    return {frames, static_cast<float>(cycles * kTurnsPerCycle * kSecondsPerMinute * kRateHz / frames)};
}

std::vector<float> EngineLoop(const EngineVoice& voice, float rpm, float load, float topRpm, int frames) {
    if (voice.electric)
        return Motor(voice, rpm, load, topRpm, frames);
    std::vector<float> loop = Excitation(voice, rpm, load, frames);
    Exhaust(voice, load, loop);
    Whistle(voice, rpm, load, topRpm, loop);
    Scale(loop, Lerp(kIdleLevel, 1, rpm / topRpm));
    return loop;
}

} // namespace fc::content::sounds
