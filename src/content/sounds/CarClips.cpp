#include "content/sounds/CarClips.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/EffectRecipe.h"
#include "content/sounds/EngineSets.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/Levels.h"
#include "content/sounds/Timbres.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/vehicle/sound/CarSounds.h"

#include <cmath>
#include <limits>

namespace fc::content::sounds {
namespace {

using Tone = Track::Tone;
using Hiss = Track::Hiss;
using Clip = std::shared_ptr<AudioClip>;

/// Turns a loop round so that it starts where it is nearly silent and hardly moving: a horn or a starter is heard
/// at once at its full level, and would click if it began mid-swing.
void StartWhereQuiet(std::vector<float>& loop) {
    std::size_t quietest = 0;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
        if (const float movement = std::abs(loop[i]) + std::abs(loop[i + 1] - loop[i]); movement < least) {
            least = movement;
            quietest = i;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(quietest), loop.end());
}

/// A loop drawn into a buffer that is heard round and round, brought to `rmsDb` at most (and under the loop peak).
Clip LoopClip(std::string name, float seconds, float rmsDb, std::function<void(std::vector<float>&)> draw) {
    const int frames = static_cast<int>(SecondsToFrames(seconds));
    return GeneratedClip(std::move(name), frames, [frames, rmsDb, draw = std::move(draw)] {
        std::vector<float> loop(static_cast<std::size_t>(frames));
        draw(loop);
        StartWhereQuiet(loop);
        Scale(loop, GainFor(loop, rmsDb, kCarLoopPeakDb));
        return loop;
    });
}

/// Adds a sine of whole periods in the loop, bent up and down by another (`depth` as a share of its frequency).
void AddWarble(std::vector<float>& loop, float hertz, float amplitude, float warbleHertz, float depth) {
    const float carrier = WholeHertz(hertz, loop.size());
    const float warble = WholeHertz(warbleHertz, loop.size());
    const float index = depth * carrier / warble;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const double t = static_cast<double>(i) / kRateHz;
        loop[i] +=
            amplitude * static_cast<float>(std::sin(kTwoPi * carrier * t + index * std::sin(kTwoPi * warble * t)));
    }
}

/// Periodic noise in a band, or under a frequency when q is 0.
std::vector<float> BandLoop(std::size_t frames, float hertz, float q, std::uint64_t seed) {
    std::vector<float> noise = NoiseLoop(frames, seed);
    if (q > 0)
        RunRound(std::span(noise), Biquad::BandPass(hertz, q));
    else
        RunRound(std::span(noise), Biquad::LowPass(hertz));
    return noise;
}

/// A slow swell, with whole periods in the loop: 1 +- depth.
float Swell(std::size_t i, std::size_t frames, float cycles, float depth, float phase = 0) {
    return 1 + depth * std::sin(kTwoPi * (cycles * static_cast<float>(i) / static_cast<float>(frames) + phase));
}

void Add(std::vector<float>& loop, const std::vector<float>& layer, float gain) {
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] += gain * layer[i];
}

/// Rubber that cannot keep up with the road: a cluster of tones that waver and chatter over a hiss.
void TyreSqueal(std::vector<float>& loop) {
    struct Voice {
        float hertz, amplitude, warbleHertz, depth;
    };
    for (const Voice& voice : {Voice{820, 0.3f, 3, 0.02f}, Voice{905, 0.15f, 11, 0.012f}, Voice{1045, 0.22f, 5, 0.025f},
                               Voice{1390, 0.12f, 17, 0.015f}, Voice{1730, 0.06f, 7, 0.02f}})
        AddWarble(loop, voice.hertz, voice.amplitude, voice.warbleHertz, voice.depth);
    Add(loop, BandLoop(loop.size(), 1100, 1.5f, 31), 0.6f);
    // The grip comes and goes a little, slowly and in quick flutters.
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] *= Swell(i, loop.size(), 7, 0.2f) * Swell(i, loop.size(), 46, 0.12f, 0.2f);
}

/// Air past the body: a low roar that gusts.
void Wind(std::vector<float>& loop) {
    const std::vector<float> roar = BandLoop(loop.size(), 500, 0, 32);
    const std::vector<float> whistle = BandLoop(loop.size(), 1800, 3, 33);
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i] = roar[i] * Swell(i, loop.size(), 1, 0.25f) + 0.25f * whistle[i] * Swell(i, loop.size(), 2, 0.5f, 0.3f);
}

/// Metal dragged over stone: bright rings with gritty bursts.
void Scrape(std::vector<float>& loop) {
    const std::size_t frames = loop.size();
    for (const auto& [hertz, q, gain] :
         {std::tuple{2300.0f, 8.0f, 1.0f}, {3700.0f, 10.0f, 0.7f}, {5200.0f, 6.0f, 0.5f}})
        Add(loop, BandLoop(frames, hertz, q, static_cast<std::uint64_t>(hertz)), gain);
    Rng rng(34);
    // The grit: the level jumps every few milliseconds, and eases between jumps so that nothing clicks.
    constexpr std::size_t kGrainFrames = 220;
    std::vector<float> grain(frames / kGrainFrames + 1);
    for (float& level : grain)
        level = rng.Range(0.3f, 1.0f);
    grain.back() = grain.front();
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t at = i / kGrainFrames;
        const float between = static_cast<float>(i % kGrainFrames) / kGrainFrames;
        loop[i] *= Lerp(grain[at], grain[std::min(at + 1, grain.size() - 1)], SmoothStep(0, 1, between));
    }
}

/// Brakes on hard at speed: a deep rumble and the pads' hiss.
void BrakeRumble(std::vector<float>& loop) {
    Add(loop, BandLoop(loop.size(), 250, 0, 35), 1);
    Add(loop, BandLoop(loop.size(), 4000, 1.2f, 36), 0.15f);
    AddWarble(loop, 2600, 0.03f, 4, 0.01f);
}

/// Small things struck again and again at random through the loop, wrapping round its end.
void Scatter(std::vector<float>& loop, int count, Vec2 hertz, float amplitude, float decay, std::uint64_t seed) {
    Rng rng(seed);
    const std::size_t frames = loop.size();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(rng.Range(0.0f, static_cast<float>(frames)));
        const float pitch = rng.Range(hertz.x, hertz.y);
        const float level = amplitude * rng.Range(0.3f, 1.0f);
        const auto length = static_cast<std::size_t>(SecondsToFrames(decay * 6));
        for (std::size_t k = 0; k < length; ++k) {
            const float t = static_cast<float>(k) / kRateHz;
            loop[(at + k) % frames] += level * std::sin(kTwoPi * pitch * t) * std::exp(-t / decay);
        }
    }
}

void RollOnGrass(std::vector<float>& loop) {
    Add(loop, BandLoop(loop.size(), 3000, 0.7f, 37), 0.5f);
    Scatter(loop, 300, {1500, 4000}, 0.25f, 0.004f, 38);
}

void RollOnSand(std::vector<float>& loop) {
    Add(loop, BandLoop(loop.size(), 1200, 0, 39), 0.6f);
    Scatter(loop, 900, {2500, 6000}, 0.12f, 0.0015f, 40);
}

void RollOffRoad(std::vector<float>& loop) {
    Add(loop, BandLoop(loop.size(), 300, 0, 41), 0.8f);
    Scatter(loop, 120, {600, 2500}, 0.5f, 0.01f, 42);
}

/// Gears meshing: a thin whine.
void GearWhine(std::vector<float>& loop) {
    AddWarble(loop, 620, 0.3f, 2, 0.005f);
    AddWarble(loop, 1240, 0.1f, 2, 0.005f);
    Add(loop, BandLoop(loop.size(), 600, 4, 43), 0.2f);
}

/// How a horn sounds: its two notes, in Hz.
struct HornNotes {
    float low, high;
};

/// Brass-like horns: reedy harmonics rung through a bright bell.
void Horn(std::vector<float>& loop, HornNotes notes) {
    for (const float base : {notes.low, notes.high}) {
        for (int harmonic = 1; harmonic <= 12; ++harmonic) {
            const float hertz = WholeHertz(base, loop.size()) * static_cast<float>(harmonic);
            const float amplitude = 0.3f / static_cast<float>(harmonic);
            for (std::size_t i = 0; i < loop.size(); ++i)
                loop[i] +=
                    amplitude *
                    std::sin(kTwoPi * static_cast<float>(std::fmod(hertz * static_cast<double>(i) / kRateHz, 1.0)));
        }
    }
    std::vector<float> bell = loop;
    RunRound(std::span(bell), Biquad::BandPass(2400, 1.5f));
    RunRound(std::span(loop), Biquad::LowPass(1800));
    Add(loop, bell, 0.6f);
}

/// The bigger and grander the car, the lower its horn.
HornNotes HornFor(CarCategory category) {
    switch (category) {
        case CarCategory::Luxury:
        case CarCategory::Exclusive:
        case CarCategory::Limousine: return {311, 370};
        case CarCategory::SUV: return {349, 440};
        case CarCategory::Performance:
        case CarCategory::Supercar:
        case CarCategory::Hypercar: return {415, 523};
        case CarCategory::Regular: break;
    }
    return {392, 494};
}

/// The starter turning the engine over: a motor's whine and each cylinder's compression slowing it.
void Cranking(std::vector<float>& loop, int cylinders) {
    constexpr float kCrankingRpm = 260;
    const float chugHertz = WholeHertz(kCrankingRpm * static_cast<float>(cylinders) / 120, loop.size());
    AddWarble(loop, 190, 0.25f, chugHertz, 0.06f);
    AddWarble(loop, 380, 0.12f, chugHertz, 0.06f);
    const std::vector<float> churn = BandLoop(loop.size(), 700, 0.8f, 44);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const float phase = chugHertz * static_cast<float>(i) / kRateHz;
        const float chug = std::pow(0.5f + 0.5f * std::cos(kTwoPi * phase), 4.0f);
        loop[i] = loop[i] * (0.7f + 0.3f * chug) + 0.5f * churn[i] * chug;
    }
}

// The one-shots of every car.

void AbsBuzz(Track& t) {
    for (float at = 0; at < 0.25f; at += 0.065f) {
        t.Add(at, Hiss{.hertz = 900, .q = 2, .amplitude = 0.5f, .attack = 0.002f, .hold = 0.02f, .decay = 0.01f});
        t.Add(at, Tone{.hertz = 120, .amplitude = 0.4f, .decay = 0.02f});
    }
}

void ShiftClunk(Track& t) {
    t.Add(0, Tone{.hertz = 140, .amplitude = 0.6f, .attack = 0.001f, .decay = 0.03f, .glide = 0.8f});
    t.Strike(0.004f, 1200, kMetalBar, 0.25f, 0.015f);
    t.Add(0, Hiss{.hertz = 1500, .q = 0.8f, .amplitude = 0.3f, .attack = 0.0005f, .decay = 0.01f});
}

void BlinkerTick(Track& t) {
    t.Add(0, Tone{.hertz = 2100, .amplitude = 0.5f, .attack = 0.0003f, .decay = 0.006f});
    t.Add(0, Hiss{.hertz = 3500, .q = 2, .amplitude = 0.4f, .attack = 0.0003f, .decay = 0.003f});
}

void BlinkerTock(Track& t) {
    t.Add(0, Tone{.hertz = 1500, .amplitude = 0.5f, .attack = 0.0003f, .decay = 0.007f});
    t.Add(0, Hiss{.hertz = 2500, .q = 2, .amplitude = 0.4f, .attack = 0.0003f, .decay = 0.003f});
}

/// A rubber blade across wet glass, with the motor under it.
void WiperSweep(Track& t, float hertz) {
    t.Add(0, Hiss{.hertz = hertz, .q = 1.5f, .amplitude = 0.4f, .attack = 0.1f, .hold = 0.15f, .decay = 0.12f});
    t.Add(0, Tone{.hertz = 95, .amplitude = 0.15f, .attack = 0.05f, .decay = 0.25f});
}
void WiperUp(Track& t) {
    WiperSweep(t, 1700);
}
void WiperDown(Track& t) {
    WiperSweep(t, 1300);
}

void SuspensionKnock(Track& t) {
    t.Add(0, Tone{.hertz = 70, .amplitude = 0.8f, .attack = 0.001f, .decay = 0.06f, .glide = 0.7f});
    t.Strike(0.005f, 800, kBox, 0.2f, 0.03f);
}

/// Fuel catching in a hot exhaust: a few sharp bangs and crackles.
void AntilagPops(Track& t) {
    Rng rng(45);
    float at = 0;
    for (int pop = 0; pop < 4; ++pop) {
        const float level = pop == 0 ? 1 : rng.Range(0.4f, 0.8f);
        t.Add(at, Hiss{.hertz = 1800,
                       .q = 0,
                       .amplitude = level,
                       .attack = 0.0005f,
                       .decay = 0.012f,
                       .seed = static_cast<std::uint64_t>(50 + pop)});
        t.Add(at, Tone{.hertz = 90, .amplitude = 0.6f * level, .attack = 0.001f, .decay = 0.03f, .glide = 0.6f});
        at += rng.Range(0.04f, 0.11f);
    }
}

/// The clips that sound the same on every car, made once.
Clip Shared(const std::string& name, const std::function<Clip()>& make) {
    return Resources::Cached<AudioClip>("CarClips/" + name, make);
}

Clip SharedLoop(const std::string& name, float seconds, float rmsDb, void (*draw)(std::vector<float>&)) {
    return Shared(name, [&] { return LoopClip(name, seconds, rmsDb, draw); });
}

Clip SharedShot(const std::string& name, float seconds, float peakDb, void (*draw)(Track&)) {
    return Shared(name, [&] { return OneShot(name, seconds, peakDb, draw); });
}

CarSounds BuildCarSounds(const CarCharacteristics& model) {
    const EngineNote note = ModelEngineNote(model.carName);
    const std::string hornName = "Horn" + EnumName(model.category);
    const auto [onLoad, offLoad] = EngineNoteMidRange(note);
    const HornNotes horn = HornFor(model.category);
    const int cylinders = note.voice.electric ? 0 : note.voice.cylinders;

    CarSounds sounds;
    sounds.engineThrottle = onLoad;
    sounds.engineNoThrottle = offLoad;
    if (cylinders > 0) {
        sounds.startEngine = Shared("Starter" + std::to_string(cylinders), [&] {
            return LoopClip("Starter" + std::to_string(cylinders), 1, kCarLoopRmsDb - 4,
                            [cylinders](std::vector<float>& loop) { Cranking(loop, cylinders); });
        });
    }
    sounds.transmission = SharedLoop("Transmission", 1, kCarLoopRmsDb - 8, GearWhine);
    sounds.brakeNoise = SharedLoop("BrakeNoise", 2, kCarLoopRmsDb - 2, BrakeRumble);
    sounds.skid = SharedLoop("Skid", 2, kCarLoopRmsDb, TyreSqueal);
    sounds.crashHiSpeed = SharedShot("CrashHighSpeed", 1.8f, kImpactPeakDb, DrawCarHitHighSpeed);
    sounds.crashLowSpeed = SharedShot("CrashLowSpeed", 0.7f, kImpactPeakDb - 4, DrawCarHitLowSpeed);
    sounds.scrapeNoise = SharedLoop("Scrape", 1.5f, kCarLoopRmsDb, Scrape);
    sounds.ABSTrigger = SharedShot("ABS", 0.35f, kClickPeakDb, AbsBuzz);
    sounds.shiftTrigger = SharedShot("Shift", 0.12f, kClickPeakDb + 2, ShiftClunk);
    sounds.wind = SharedLoop("Wind", 4, kCarLoopRmsDb, Wind);
    sounds.rollingNoiseGrass = SharedLoop("RollingGrass", 2, kCarLoopRmsDb - 2, RollOnGrass);
    sounds.rollingNoiseSand = SharedLoop("RollingSand", 2, kCarLoopRmsDb - 2, RollOnSand);
    sounds.rollingNoiseOffroad = SharedLoop("RollingOffroad", 2, kCarLoopRmsDb - 2, RollOffRoad);
    sounds.blinkerOn = SharedShot("BlinkerOn", 0.05f, kClickPeakDb - 2, BlinkerTick);
    sounds.blinkerOff = SharedShot("BlinkerOff", 0.05f, kClickPeakDb - 2, BlinkerTock);
    sounds.horn = Shared(hornName, [&] {
        return LoopClip(hornName, 1, kCarLoopRmsDb + 2, [horn](std::vector<float>& loop) { Horn(loop, horn); });
    });
    sounds.wiperUp = SharedShot("WiperUp", 0.45f, kClickPeakDb, WiperUp);
    sounds.wiperDown = SharedShot("WiperDown", 0.45f, kClickPeakDb, WiperDown);
    sounds.suspension = SharedShot("Suspension", 0.3f, kClickPeakDb + 3, SuspensionKnock);
    return sounds;
}

} // namespace

void RegisterCarClips() {
    for (const CarCharacteristics& model : CarDefaults::CharacteristicsEnumerable())
        Resources::Register<CarSounds>("CarSounds/" + EnumName(model.carName),
                                       [&model] { return BuildCarSounds(model); });
    // Other players' cars in a room all share one set.
    Resources::Register<CarSounds>("CarSounds/Audi",
                                   [] { return BuildCarSounds(CarDefaults::GetCarCaracteristics(CarName::AudiA8)); });
    Resources::Register<AudioClip>("CarSounds/Antilag",
                                   [] { return OneShot("Antilag", 0.5f, kImpactPeakDb - 4, AntilagPops); });
}

} // namespace fc::content::sounds
