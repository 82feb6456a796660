/*
 * Draws the city's ambience, rain and thunder from seeded noise and sine tones, and registers each
 * clip under its sound path. A loop is filled by one of the Draw functions, which add layers to
 * the silent buffer that LoopClip gives them; LoopClip then rounds off the peaks and sets the
 * level. Every layer has to close on itself at the loop's end, so noise is filtered round the
 * loop, swells take whole periods and short sounds wrap to the start. Thunder is a single sound
 * and fades out instead. RegisterAmbienceClips has to run before ThunderClips or PlaceLoop is
 * used.
 */
#include "content/weather/WeatherSounds.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/Levels.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "game/core/sound/SoundLoaderManager.h"

#include <cmath>

namespace fc::content::weather {
namespace {

using namespace sounds;
using Loop = std::vector<float>;

constexpr float kLoopSeconds = 12;
// Both the registering loop and ThunderClips count to this, numbering from 1.
constexpr int kThunderClips = 3;
constexpr float kThunderSeconds = 7;

/// A steady sound that is heard round and round, brought to its level.
std::shared_ptr<AudioClip> LoopClip(std::string name, float rmsDb, void (*draw)(Loop&)) {
    const int frames = static_cast<int>(SecondsToFrames(kLoopSeconds));
    // Everything is captured by value, so the drawing does not depend on this call still being
    // active.
    return GeneratedClip(std::move(name), frames, [frames, rmsDb, draw] {
        Loop loop(static_cast<std::size_t>(frames));
        draw(loop);
        // Noise has tall, rare peaks; rounding them off lets the loop sit at its level without coming near the top.
        constexpr float kRounding = 1.8f;
        // The floor keeps a silent loop from dividing by zero. Below, a sample at the peak comes
        // out as exactly 1 and one at half the peak as about 0.76, so quiet parts gain on loud
        // ones.
        const float peak = std::max(Peak(loop), 1e-6f);
        for (float& sample : loop)
            sample = std::tanh(kRounding * sample / peak) / std::tanh(kRounding);
        // The level is set after the rounding, because the rounding changes the loop's average
        // strength.
        Scale(loop, GainFor(loop, rmsDb, kAmbiencePeakDb));
        return loop;
    });
}

/// Noise through a filter, run round the loop so that it has no seam.
Loop FilteredNoise(std::size_t frames, std::uint64_t seed, Biquad filter) {
    // The same seed gives the same noise, so layers meant to differ need different seeds. The
    // filter is a copy, so no state carries over from one layer to the next.
    Loop noise = NoiseLoop(frames, seed);
    RunRound(noise, filter);
    return noise;
}

/// A slow swell of whole periods in the loop, between `low` and 1.
float Swell(std::size_t i, std::size_t frames, float hertz, float low, float phase = 0) {
    const double t = static_cast<double>(i) / kRateHz;
    const float s = static_cast<float>(std::sin(kTwoPi * WholeHertz(hertz, frames) * t + phase));
    // Maps the sine from -1..1 to low..1: with low at 0.5, the middle of the swing gives 0.75.
    return low + (1 - low) * (0.5f + 0.5f * s);
}

/// A short sound added at a place in the loop; what runs past the end comes round to the start.
template <class Shape>
void AddRound(Loop& loop, std::size_t at, std::size_t length, Shape shape) {
    // Calls the shape once a frame in order of time, which shapes that hold a running filter rely
    // on. It adds and does not overwrite, so sounds may overlap.
    for (std::size_t k = 0; k < length; ++k)
        loop[(at + k) % loop.size()] += shape(static_cast<float>(k) / kRateHz);
}

/// Traffic far off: a low rumble that comes and goes.
void FarTraffic(Loop& loop, float level, std::uint64_t seed) {
    const Loop rumble = FilteredNoise(loop.size(), seed, Biquad::LowPass(160));
    const Loop hiss = FilteredNoise(loop.size(), seed + 1, Biquad::BandPass(900, 0.5f));
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] += level * (rumble[i] * 3 * Swell(i, loop.size(), 0.09f, 0.5f) +
                            hiss[i] * 0.25f * Swell(i, loop.size(), 0.17f, 0.3f, 1.3f));
}

/// Now and then a car passes a street away.
void Passings(Loop& loop, int count, float level, std::uint64_t seed) {
    Rng rng(seed);
    for (int n = 0; n < count; ++n) {
        const auto at = static_cast<std::size_t>(rng.Range(0.0f, 1.0f) * static_cast<float>(loop.size()));
        const float seconds = rng.Range(2.5f, 4.0f);
        Biquad band = Biquad::BandPass(rng.Range(250.0f, 500.0f), 0.7f);
        // A seed for each car, so that two passings do not share the same noise.
        Noise noise(seed + 10 + static_cast<std::uint64_t>(n));
        AddRound(loop, at, static_cast<std::size_t>(SecondsToFrames(seconds)), [&](float t) {
            // The squared sine starts and ends at zero, so a car neither clicks in nor out; a
            // quarter of the way through it is at half strength.
            const float rise = std::sin(kPi * t / seconds);
            return level * rise * rise * band(noise());
        });
    }
}

void DrawNight(Loop& loop) {
    FarTraffic(loop, 0.5f, 11);
    Passings(loop, 2, 1.2f, 12);
    // Crickets: trills of a high tone, in bursts, each cricket at its own pitch and pace.
    Rng rng(13);
    for (int cricket = 0; cricket < 3; ++cricket) {
        const float hertz = rng.Range(4200.0f, 5200.0f);
        const float pace = rng.Range(0.7f, 1.3f);
        const float level = rng.Range(0.02f, 0.04f);
        // A trill that starts just before the end is carried round to the start by AddRound, so
        // the chirping does not thin out at the seam.
        for (float start = rng.Range(0.0f, 1.0f); start < kLoopSeconds; start += pace) {
            const auto at = static_cast<std::size_t>(SecondsToFrames(start));
            AddRound(loop, at, static_cast<std::size_t>(SecondsToFrames(0.16f)), [&](float t) {
                // At 32 pulses a second, a trill of 0.16 seconds holds about five.
                const float pulse = 0.5f + 0.5f * std::sin(kTwoPi * 32 * t);
                return level * pulse * std::sin(kPi * t / 0.16f) * std::sin(kTwoPi * hertz * t);
            });
        }
    }
}

void DrawDay(Loop& loop) {
    FarTraffic(loop, 0.8f, 21);
    Passings(loop, 5, 1.5f, 22);
    // Voices in the street, too far to make out: a murmur in the band of speech.
    const Loop murmur = FilteredNoise(loop.size(), 23, Biquad::BandPass(600, 1.2f));
    // Two swells at different paces multiply, so the murmur moves unevenly, between a fifth of its
    // strength (0.4 times 0.5) and the whole.
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] += 0.2f * murmur[i] * Swell(i, loop.size(), 0.6f, 0.4f) * Swell(i, loop.size(), 1.7f, 0.5f, 2);
}

void DrawRain(Loop& loop) {
    const Loop wash = FilteredNoise(loop.size(), 31, Biquad::HighPass(1200));
    const Loop body = FilteredNoise(loop.size(), 32, Biquad::BandPass(3500, 0.6f));
    const Loop drum = FilteredNoise(loop.size(), 33, Biquad::LowPass(220));
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] += 0.35f * wash[i] + 0.5f * body[i] + 0.9f * drum[i] * Swell(i, loop.size(), 0.25f, 0.6f);
    // Single drops on the car and in puddles.
    Rng rng(34);
    // About 35 drops a second over the 12 seconds.
    for (int n = 0; n < 420; ++n) {
        const auto at = static_cast<std::size_t>(rng.Range(0.0f, 1.0f) * static_cast<float>(loop.size()));
        const float hertz = rng.Range(1800.0f, 4200.0f), level = rng.Range(0.01f, 0.035f);
        // The decay is so quick that after 0.03 seconds less than one per cent is left, so cutting
        // the drop there is not heard.
        AddRound(loop, at, static_cast<std::size_t>(SecondsToFrames(0.03f)),
                 [&](float t) { return level * std::exp(-t / 0.006f) * std::sin(kTwoPi * hertz * (1 + 6 * t) * t); });
    }
}

void DrawSurf(Loop& loop) {
    const Loop sea = FilteredNoise(loop.size(), 41, Biquad::LowPass(700));
    const Loop foam = FilteredNoise(loop.size(), 42, Biquad::HighPass(2000));
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // A wave breaks every six seconds.
        const float wave = Swell(i, loop.size(), 1 / 6.0f, 0.15f);
        // Cubing the wave keeps the foam to the crest: at the trough's 0.15 the sea still sounds,
        // but the foam is down to about 0.003.
        loop[i] += sea[i] * wave + 0.3f * foam[i] * wave * wave * wave;
    }
}

void DrawBirds(Loop& loop) {
    FarTraffic(loop, 0.25f, 51);
    Rng rng(52);
    for (int n = 0; n < 26; ++n) {
        const float start = rng.Range(0.0f, kLoopSeconds), hertz = rng.Range(2500.0f, 4200.0f);
        const float length = rng.Range(0.06f, 0.18f), sweep = rng.Range(-0.4f, 0.6f), level = rng.Range(0.05f, 0.12f);
        AddRound(loop, static_cast<std::size_t>(SecondsToFrames(start)),
                 static_cast<std::size_t>(SecondsToFrames(length)), [&](float t) {
                     const float share = t / length;
                     // The half makes the pitch reach hertz times (1 + sweep) at the end, since
                     // the phase's sweep term grows with the square of time: a 3000 Hz call with a
                     // sweep of 0.6 ends at 4800.
                     return level * std::sin(kPi * share) * std::sin(kTwoPi * hertz * (1 + sweep * share * 0.5f) * t);
                 });
    }
}

void DrawCrowd(Loop& loop) {
    // Six bands from 350 to 1050 Hz, each with its own noise, pace and phase, so they rise and
    // fall apart from one another like separate talkers.
    for (int voice = 0; voice < 6; ++voice) {
        const Loop band = FilteredNoise(loop.size(), 61 + static_cast<std::uint64_t>(voice),
                                        Biquad::BandPass(350 + 140.0f * voice, 3));
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] += band[i] * Swell(i, loop.size(), 2.3f + 0.4f * voice, 0.1f, static_cast<float>(voice)) *
                       Swell(i, loop.size(), 0.4f + 0.1f * voice, 0.5f, 1.7f * voice);
    }
}

/// A crack overhead, then the roll that rumbles round the city and dies away.
std::vector<float> Thunder(int variant) {
    const auto frames = static_cast<std::size_t>(SecondsToFrames(kThunderSeconds));
    std::vector<float> out(frames);
    Rng rng(70 + static_cast<std::uint64_t>(variant));
    Noise noise(80 + static_cast<std::uint64_t>(variant));
    Biquad crack = Biquad::HighPass(900), roll = Biquad::LowPass(110), growl = Biquad::LowPass(340);
    // Each variant, from 1 to 3, cracks later than the one before: at 0.32, 0.62 and 0.92 seconds.
    const float crackAt = 0.02f + 0.3f * static_cast<float>(variant);
    // Rolls come in bursts, each weaker than the last.
    std::vector<std::pair<float, float>> bursts;
    // The first burst falls on the crack itself, and none starts in the last 1.5 seconds, which
    // leaves room for the tail.
    for (float t = crackAt; t < kThunderSeconds - 1.5f; t += rng.Range(0.3f, 1.1f))
        bursts.emplace_back(t, std::exp(-(t - crackAt) / 1.8f) * rng.Range(0.5f, 1.0f));
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRateHz;
        // One noise sample feeds all three filters, so crack, roll and growl are parts of the same
        // sound.
        const float n = noise();
        float body = 0;
        // Each burst swells over 0.05 seconds and then dies away, and bursts that overlap add up.
        for (const auto& [at, strength] : bursts)
            if (t >= at)
                body += strength * std::exp(-(t - at) / 0.6f) * std::min(1.0f, (t - at) / 0.05f);
        const float sharp = t >= crackAt ? std::exp(-(t - crackAt) / 0.09f) : 0;
        out[i] = 1.2f * sharp * crack(n) + 6 * body * roll(n) + 1.5f * body * growl(n);
    }
    // Ends in silence, so that one clap never stops short.
    const std::size_t fade = static_cast<std::size_t>(SecondsToFrames(1.2f));
    // Counts back from the end: the last sample is multiplied by zero and the factor nears 1 at
    // 1.2 seconds before it.
    for (std::size_t i = 0; i < fade; ++i)
        out[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    // Scaled after the fade, so the peak that is measured is the one that will be heard.
    Scale(out, Decibels(kImpactPeakDb - 1) / std::max(Peak(out), 1e-6f));
    return out;
}

std::string SoundPath(std::string_view name) {
    return std::string(SoundLoaderManager::kFolder) + "/" + std::string(name);
}

} // namespace

void RegisterAmbienceClips() {
    Resources::Register<AudioClip>(SoundPath("AmbientNightSound"),
                                   [] { return LoopClip("AmbientNightSound", kAmbienceRmsDb, DrawNight); });
    Resources::Register<AudioClip>(SoundPath("AmbientDaySound"),
                                   [] { return LoopClip("AmbientDaySound", kAmbienceRmsDb, DrawDay); });
    Resources::Register<AudioClip>(SoundPath("RainSound"), [] { return LoopClip("RainSound", kRainRmsDb, DrawRain); });
    Resources::Register<AudioClip>(SoundPath("Ambient/Beach"),
                                   [] { return LoopClip("Beach", kAmbienceRmsDb, DrawSurf); });
    Resources::Register<AudioClip>(SoundPath("Ambient/Park"),
                                   [] { return LoopClip("Park", kAmbienceRmsDb, DrawBirds); });
    Resources::Register<AudioClip>(SoundPath("Ambient/Plaza"),
                                   [] { return LoopClip("Plaza", kAmbienceRmsDb, DrawCrowd); });
    for (int n = 1; n <= kThunderClips; ++n) {
        const std::string name = "Thunder_" + std::to_string(n);
        // The name and number are copied into the function, because both are gone once the loop
        // moves on.
        Resources::Register<AudioClip>(SoundPath(name), [name, n] {
            return GeneratedClip(name, static_cast<int>(SecondsToFrames(kThunderSeconds)), [n] { return Thunder(n); });
        });
    }
}

std::vector<std::shared_ptr<AudioClip>> ThunderClips() {
    std::vector<std::shared_ptr<AudioClip>> clips;
    // The paths must match those built in RegisterAmbienceClips, number for number.
    for (int n = 1; n <= kThunderClips; ++n)
        clips.push_back(Resources::Load<AudioClip>(SoundPath("Thunder_" + std::to_string(n))));
    return clips;
}

// Downtown has no clip of its own and shares the day sound. A kind that was not registered gives
// null, which the caller must check for, as PlaceAmbientSoundSources does.
std::shared_ptr<AudioClip> PlaceLoop(const std::string& kind) {
    const std::string path = kind == "Downtown" ? SoundPath("AmbientDaySound") : SoundPath("Ambient/" + kind);
    return Resources::Exists<AudioClip>(path) ? Resources::Load<AudioClip>(path) : nullptr;
}

} // namespace fc::content::weather
