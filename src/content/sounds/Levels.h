#pragma once

namespace fc::content::sounds {

// The loudness of each family of sounds, in dB below full scale, set so that they sit together: the interface is
// heard over the music without startling, an engine at full cry is the loudest steady sound, and only a crash is
// allowed near the top. Nothing may reach the last decibel.

/// Small interface sounds: clicks, ticks, switches.
inline constexpr float kClickPeakDb = -12;
/// Chimes, purchases and notifications.
inline constexpr float kChimePeakDb = -8;
/// Bumps, smashes and crashes.
inline constexpr float kImpactPeakDb = -3;
inline constexpr float kMusicRmsDb = -19, kMusicPeakDb = -3;
/// The loudest recording of an engine; the lower rpm are quieter in proportion.
inline constexpr float kEngineRmsDb = -12, kEnginePeakDb = -2;
/// Steady car noises such as wind, tyres and the horn, at their loudest.
inline constexpr float kCarLoopRmsDb = -18, kCarLoopPeakDb = -4;

/// The city around the car and the rain on it, before the in-game factors (0.3 for the night, 0.15 for the rain).
inline constexpr float kAmbienceRmsDb = -20, kRainRmsDb = -13, kAmbiencePeakDb = -4;
/// A DJ's voice sits on the music's level.
inline constexpr float kVoiceRmsDb = -19, kVoicePeakDb = -3;

} // namespace fc::content::sounds
