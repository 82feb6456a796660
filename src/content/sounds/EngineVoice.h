#pragma once

#include <cstdint>
#include <vector>

namespace fc::content::sounds {

/// What makes one engine sound like itself. Combustion engines are heard as their firing pulses (rpm x cylinders / 120
/// a second) rung through the exhaust; electric ones as the whine of the motor and its gears.
struct EngineVoice {
    int cylinders = 4;
    /// 0 for pulses evenly spaced and alike, 1 for the lumpy burble of a cross-plane V8.
    float unevenness = 0.1f;
    /// The main resonance of the exhaust, in Hz; a long, wide pipe is lower.
    float exhaustHz = 110;
    /// The silencer lets through what lies below this, in Hz.
    float muffleHz = 2000;
    /// The share of hard edges and combustion noise: 0 for a limousine, 1 for a race engine.
    float rasp = 0.2f;
    /// The turbocharger's whistle, 0..1.
    float whistle = 0;
    bool electric = false;
    /// Varies the small irregularities, so that two engines of one kind still differ.
    std::uint64_t seed = 1;
};

/// One loop of the engine held at `rpm`, `frames` long (mono), repeating seamlessly. `load` is 0 on the overrun and
/// 1 at full throttle. `topRpm` is where the engine sounds its fullest. The level is the engine's own: louder at more
/// rpm and load, and brought to the game's level by the caller, once for a whole set.
std::vector<float> EngineLoop(const EngineVoice& voice, float rpm, float load, float topRpm, int frames);

/// The whole cycles (two turns) of an engine at about `rpm` that fit in about `seconds`, and the exact rpm that makes
/// them fill a whole number of frames.
struct LoopTiming {
    int frames = 0;
    float rpm = 0;
};
LoopTiming TimeLoop(float rpm, float seconds);

} // namespace fc::content::sounds
