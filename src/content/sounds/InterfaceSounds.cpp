/*
 * Draws the short sounds of menus, purchases, car care and notifications by placing tones, bursts
 * of noise and struck notes on a Track, at times in seconds from its start. Each drawing function
 * only adds to the Track it is given and keeps nothing between calls; those that scatter notes at
 * random seed their own generator with a fixed number. A table ties each function to a name, a
 * length and a peak level, and InterfaceRecipes hands it to the code that registers the sounds.
 */
#include "content/sounds/Dsp.h"
#include "content/sounds/EffectRecipe.h"
#include "content/sounds/Levels.h"
#include "content/sounds/Timbres.h"

namespace fc::content::sounds {
namespace {

using Tone = Track::Tone;
using Hiss = Track::Hiss;

// Notes of the chimes, in Hz.
constexpr float kG5 = 784, kC6 = 1046.5f, kD6 = 1174.7f, kE6 = 1318.5f, kG6 = 1568, kA6 = 1760, kC7 = 2093;
constexpr float kA5 = 880, kF5 = 698.5f;

/// A soft wooden tick.
void Click(Track& t) {
    t.Add(0, Tone{.hertz = 1700, .amplitude = 0.5f, .attack = 0.0005f, .decay = 0.012f});
    t.Add(0, Tone{.hertz = 620, .amplitude = 0.3f, .attack = 0.0005f, .decay = 0.02f});
    t.Add(0, Hiss{.hertz = 4200, .q = 0.8f, .amplitude = 0.3f, .attack = 0.0003f, .decay = 0.004f});
}

/// Two detents of a ratchet knob.
void TuningDetents(Track& t) {
    for (const float at : {0.0f, 0.05f}) {
        t.Strike(at, 950, kMetalBar, 0.3f, 0.018f);
        t.Add(at, Hiss{.hertz = 2600, .q = 2, .amplitude = 0.4f, .attack = 0.0004f, .decay = 0.006f});
    }
}

/// A short rising breath with two soft marimba notes.
void OpenPanel(Track& t) {
    t.Add(0, Hiss{.hertz = 450, .q = 1.2f, .amplitude = 0.5f, .attack = 0.12f, .decay = 0.1f, .glide = 4});
    t.Strike(0.07f, kG5, kMarimba, 0.35f, 0.12f);
    t.Strike(0.13f, kD6, kMarimba, 0.3f, 0.16f);
}

// Scatters `count` small glassy strikes at random times between `from` and `to` seconds, each with
// its own pitch and strength. The generator is local, so the pattern depends on the arguments
// alone and not on what was drawn before.
void Coins(Track& t, float from, float to, int count, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i)
        t.Strike(rng.Range(from, to), rng.Range(2500.0f, 4500.0f), kGlass, rng.Range(0.05f, 0.12f), 0.05f);
}

/// The drawer of a till, coins and a rising arpeggio.
void Purchase(Track& t) {
    t.Add(0, Tone{.hertz = 110, .amplitude = 0.4f, .decay = 0.08f, .glide = 0.6f});
    Coins(t, 0, 0.45f, 12, 7);
    const std::array notes{kC6, kE6, kG6, kC7};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The notes start at 0.06, 0.15, 0.24 and 0.33 s, while the coins, spread up to 0.45 s,
        // are still falling. The last one is given 0.9 instead of 0.45, so it rings on after them.
        const float at = 0.06f + 0.09f * static_cast<float>(i);
        t.Strike(at, notes[i], kSoftBell, 0.3f, i + 1 == notes.size() ? 0.9f : 0.45f);
    }
}

/// A shaken can, a spray and a little chime.
void SprayPaint(Track& t) {
    for (const float at : {0.0f, 0.07f, 0.13f})
        t.Strike(at, 2300, kMetalBar, 0.2f, 0.01f);
    // The hold ends at 0.2 + 0.02 + 0.35 = 0.57 s, so the spray is already fading when the chime
    // enters at 0.62 s.
    t.Add(0.2f, Hiss{.hertz = 6000, .q = 0.7f, .amplitude = 0.5f, .attack = 0.02f, .hold = 0.35f, .decay = 0.08f});
    t.Strike(0.62f, kG6, kSoftBell, 0.28f, 0.35f);
    t.Strike(0.69f, kC7, kSoftBell, 0.28f, 0.5f);
}

/// An impact wrench spinning a nut on, and a chime.
void FitWheel(Track& t) {
    for (int i = 0; i < 7; ++i) {
        // Seven blows 28 ms apart, about 36 a second, run together as a rattle; the last falls at
        // 0.168 s, ahead of the metal knock at 0.22 s.
        const float at = 0.028f * static_cast<float>(i);
        t.Add(at, Hiss{.hertz = 1900, .q = 3, .amplitude = 0.5f, .attack = 0.002f, .hold = 0.01f, .decay = 0.008f});
        t.Add(at, Tone{.hertz = 230, .amplitude = 0.3f, .attack = 0.001f, .decay = 0.012f});
    }
    t.Strike(0.22f, 1100, kMetalBar, 0.3f, 0.06f);
    t.Strike(0.42f, kE6, kSoftBell, 0.28f, 0.35f);
    t.Strike(0.49f, kA6, kSoftBell, 0.28f, 0.5f);
}

/// Three turns of a spanner and a ding.
void Repair(Track& t) {
    // Only the first entry spells out std::pair, and the rest of the list takes its type from that
    // one.
    for (const auto& [at, hertz] : {std::pair{0.0f, 1250.0f}, {0.16f, 1180.0f}, {0.32f, 1320.0f}}) {
        t.Strike(at, hertz, kMetalBar, 0.35f, 0.1f);
        t.Add(at, Hiss{.hertz = 3000, .q = 1.5f, .amplitude = 0.2f, .attack = 0.0005f, .decay = 0.006f});
    }
    t.Strike(0.55f, kC7, kSoftBell, 0.3f, 0.45f);
}

void OpenDoor(Track& t) {
    t.Add(0, Hiss{.hertz = 3000, .q = 2, .amplitude = 0.4f, .attack = 0.0005f, .decay = 0.004f});
    t.Strike(0.05f, 1400, kMetalBar, 0.3f, 0.03f);
    t.Add(0.06f, Tone{.hertz = 140, .amplitude = 0.35f, .attack = 0.002f, .decay = 0.05f});
    t.Add(0.06f, Hiss{.hertz = 320, .q = 0, .amplitude = 0.5f, .attack = 0.08f, .hold = 0.1f, .decay = 0.15f});
}

// The thud, the body and the slap of air all land at time zero; the latch follows 12 ms later,
// close enough to be heard as part of the same slam.
void CloseDoor(Track& t) {
    t.Add(0, Tone{.hertz = 78, .amplitude = 0.9f, .decay = 0.12f, .glide = 0.8f});
    t.Add(0, Tone{.hertz = 185, .amplitude = 0.4f, .decay = 0.06f});
    t.Add(0, Hiss{.hertz = 900, .q = 0, .amplitude = 0.6f, .attack = 0.001f, .decay = 0.05f});
    t.Strike(0.012f, 2200, kMetalBar, 0.2f, 0.02f);
}

/// Jets of water with the brushes swishing past.
void CarWash(Track& t) {
    t.Add(0, Hiss{.hertz = 3000, .q = 0.5f, .amplitude = 0.35f, .attack = 0.25f, .hold = 1.8f, .decay = 0.3f});
    for (int i = 0; i < 7; ++i) {
        // Attack, hold and decay add up to 0.1 + 0.05 + 0.15 = 0.3 s, the same as the spacing, so
        // one swish begins as the one before fades. Seeds 20 to 26 keep the passes from sharing
        // the same noise.
        t.Add(0.15f + 0.3f * static_cast<float>(i), Hiss{.hertz = 750,
                                                         .q = 0.8f,
                                                         .amplitude = 0.4f,
                                                         .attack = 0.1f,
                                                         .hold = 0.05f,
                                                         .decay = 0.15f,
                                                         .glide = 1.4f,
                                                         .seed = static_cast<std::uint64_t>(20 + i)});
    }
}

/// The nozzle goes in, fuel gurgles while the meter ticks, and the nozzle clunks off.
void Refill(Track& t) {
    t.Strike(0, 700, kMetalBar, 0.4f, 0.05f);
    t.Add(0, Tone{.hertz = 120, .amplitude = 0.4f, .decay = 0.05f});
    t.Add(0.08f, Hiss{.hertz = 500, .q = 0.9f, .amplitude = 0.35f, .attack = 0.1f, .hold = 1.2f, .decay = 0.2f});
    Rng rng(11);
    for (int i = 0; i < 26; ++i)
        t.Add(rng.Range(0.1f, 1.4f), Tone{.hertz = rng.Range(300.0f, 900.0f),
                                          .amplitude = rng.Range(0.05f, 0.15f),
                                          .attack = 0.003f,
                                          .decay = 0.03f,
                                          .glide = 1.6f});
    // Twelve even ticks, from 0.15 to about 1.36 s, so the meter has stopped before the nozzle
    // clunks at 1.55 s.
    for (float at = 0.15f; at < 1.4f; at += 0.11f)
        t.Strike(at, 3300, kMetalBar, 0.06f, 0.008f);
    t.Strike(1.55f, 650, kMetalBar, 0.4f, 0.05f);
    t.Add(1.55f, Tone{.hertz = 110, .amplitude = 0.35f, .decay = 0.05f});
}

/// The webbing pulled across, then the buckle's click-clack.
void SeatBelt(Track& t) {
    t.Add(0, Hiss{.hertz = 2000, .q = 0.7f, .amplitude = 0.25f, .attack = 0.08f, .hold = 0.05f, .decay = 0.05f});
    t.Strike(0.22f, 2600, kMetalBar, 0.5f, 0.015f);
    t.Add(0.22f, Hiss{.hertz = 5000, .q = 1, .amplitude = 0.3f, .attack = 0.0003f, .decay = 0.003f});
    t.Strike(0.25f, 1700, kMetalBar, 0.4f, 0.03f);
}

// Two bells rising a fourth, E6 to A6. FitWheel ends on the same pair, but 0.07 s apart against
// 0.13 s here.
void PrivateMessage(Track& t) {
    t.Strike(0, kE6, kSoftBell, 0.4f, 0.25f);
    t.Strike(0.13f, kA6, kSoftBell, 0.4f, 0.45f);
}

void Achievement(Track& t) {
    const std::array notes{kG5, kC6, kE6, kG6, kC7};
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Strike(0.07f * static_cast<float>(i), notes[i], kSoftBell, 0.28f, i + 1 == notes.size() ? 0.9f : 0.35f);
    Coins(t, 0.3f, 0.9f, 10, 23);
}

/// A dashboard's two-note warning.
void Warning(Track& t) {
    // The pitch falls, from A5 to F5, where the two-note chimes above rise.
    t.Strike(0, kA5, kSoftBell, 0.45f, 0.45f);
    t.Strike(0.32f, kF5, kSoftBell, 0.45f, 0.65f);
}

// A row's length has to cover the times its function uses: the nozzle clunks off at 1.55 s in a
// clip of 1.8 s. Offsets are in dB on the family's level, so the closing door peaks at -8 + 2 = -6
// and the opening panel at -8 - 3 = -11.
constexpr std::array kRecipes{
    EffectRecipe{SoundNames::ButtonClick, 0.12f, kClickPeakDb, Click},
    EffectRecipe{SoundNames::TuningButtonSound, 0.15f, kClickPeakDb, TuningDetents},
    EffectRecipe{SoundNames::OpenUIs, 0.5f, kChimePeakDb - 3, OpenPanel},
    EffectRecipe{SoundNames::BuyCar, 1.8f, kChimePeakDb, Purchase},
    EffectRecipe{SoundNames::BuyPaint, 1.3f, kChimePeakDb, SprayPaint},
    EffectRecipe{SoundNames::BuyWheel, 1.1f, kChimePeakDb, FitWheel},
    EffectRecipe{SoundNames::RepairCar, 1.2f, kChimePeakDb, Repair},
    EffectRecipe{SoundNames::OpenCarDor, 0.6f, kChimePeakDb, OpenDoor},
    EffectRecipe{SoundNames::CloseCarDor, 0.6f, kChimePeakDb + 2, CloseDoor},
    EffectRecipe{SoundNames::CarWash, 2.6f, kChimePeakDb, CarWash},
    EffectRecipe{SoundNames::RefillCar, 1.8f, kChimePeakDb, Refill},
    EffectRecipe{SoundNames::SeatBelt, 0.5f, kChimePeakDb, SeatBelt},
    EffectRecipe{SoundNames::PrivateNotification, 0.9f, kChimePeakDb, PrivateMessage},
    EffectRecipe{SoundNames::AchievementNotification, 1.7f, kChimePeakDb, Achievement},
    EffectRecipe{SoundNames::FuelWarning, 1.5f, kChimePeakDb, Warning},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const EffectRecipe> InterfaceRecipes() {
    return kRecipes;
}

} // namespace fc::content::sounds
