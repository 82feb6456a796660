/*
 * Synthesises notes and drum hits and adds them to a buffer the caller owns, so that overlapping
 * notes mix. PlayNote picks a routine, which walks the span sample by sample: oscillators read
 * shared wave tables, noise goes through filters, and an envelope or decay shapes the level.
 * Oscillators, filters and noise are created afresh for each note, so nothing but the tables
 * carries over between notes. The span's length is the hard limit: a pitched note needs its held
 * time plus ReleaseSeconds to fade out fully.
 */
#include "content/sounds/Instruments.h"

#include "content/sounds/Dsp.h"

#include <array>
#include <cmath>

namespace fc::content::sounds {
namespace {

// Tables hold one entry more than this, which repeats the start of the period, so that Read can
// interpolate after the last step without wrapping.
constexpr std::size_t kTableSize = 2048;
using Table = std::array<float, kTableSize + 1>;

/// One period with the given harmonics; `rolloff` is the power of the harmonic number that each one is divided by.
Table MakeTable(int harmonics, float rolloff, bool oddOnly) {
    Table table{};
    // With `oddOnly` and 7 harmonics this adds 1, 3, 5 and 7; at a rolloff of 2.2 the third comes
    // in at about 0.09 of the first.
    for (int n = 1; n <= harmonics; n += oddOnly ? 2 : 1) {
        const float amplitude = 1 / std::pow(static_cast<float>(n), rolloff);
        for (std::size_t i = 0; i <= kTableSize; ++i)
            table[i] += amplitude * std::sin(kTwoPi * static_cast<float>(n * i) / kTableSize);
    }
    // Brings tables with different harmonics to the same peak, so that the voices' gains mean the
    // same for each.
    const float peak = Peak(table);
    for (float& sample : table)
        sample /= peak;
    return table;
}

const Table& SineTable() {
    // Built on first use and kept for the whole run, which matters because oscillators hold only a
    // reference to their table.
    static const Table table = MakeTable(1, 1, false);
    return table;
}
/// A saw with its top taken off: warm, never buzzy.
const Table& SoftSawTable() {
    static const Table table = MakeTable(14, 1.6f, false);
    return table;
}
/// Odd harmonics falling fast: a flute-like tone.
const Table& HollowTable() {
    static const Table table = MakeTable(7, 2.2f, true);
    return table;
}

/// The table at any phase, in periods.
float Read(const Table& table, float phase) {
    // Taking off the floor also brings negative phases into range, which a bent oscillator can
    // reach: -0.25 becomes 0.75, position 1536.
    const float position = (phase - std::floor(phase)) * kTableSize;
    // A tiny negative phase can round to exactly 1 and give position 2048. The clamp then reads
    // the last step with a fraction of 1, which lands on the extra entry instead of past the end.
    const auto index = std::min(static_cast<std::size_t>(position), kTableSize - 1);
    const float fraction = position - static_cast<float>(index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

/// A phase that runs in whole periods of 0..1.
class Oscillator {
public:
    Oscillator(const Table& table, float phase = 0) : table(table), phase(phase) {}

    // Returns the sample at the present phase and only then steps on. A changing `hertz` alters
    // just the size of the step, so pitch can glide without a jump in the wave.
    float operator()(float hertz) {
        const float sample = Read(table, phase);
        phase += hertz / kRateHz;
        // Kept below one period, since a float that kept growing would lose the precision of small
        // steps.
        phase -= std::floor(phase);
        return sample;
    }
    /// Reads ahead of the running phase by `offset` periods, for one oscillator that bends another.
    float operator()(float hertz, float offset) {
        // The offset bends this one reading and is not added to the running phase, so the note's
        // pitch does not drift.
        const float sample = Read(table, phase + offset);
        phase += hertz / kRateHz;
        phase -= std::floor(phase);
        return sample;
    }

private:
    const Table& table;
    float phase;
};

float Seconds(std::size_t frame) {
    return static_cast<float>(frame) / kRateHz;
}

/// Rises over `attack`, holds until `held`, then falls away within `release`.
float Envelope(float t, float attack, float held, float release) {
    if (t < attack)
        return t / attack;
    if (t < held)
        return 1;
    // The straight line brings the level to exactly 0 at `held + release`, which the exponential
    // alone would never reach; halfway through, the level is 0.5 * exp(-1.5), about 0.11.
    return std::max(0.0f, 1 - (t - held) / release) * std::exp(-(t - held) * 3 / release);
}

// A sine that drops from 148 Hz towards 48 Hz, passing about 85 Hz after 30 ms, under a very short
// burst of filtered noise. The noise seed is fixed, so kicks differ only in velocity.
void Kick(float velocity, std::span<float> out) {
    Oscillator body(SineTable());
    Biquad click = Biquad::LowPass(3000);
    Noise noise(1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float hertz = 48 + 100 * std::exp(-t / 0.03f);
        out[i] += velocity * (body(hertz) * std::exp(-t / 0.28f) * std::min(t / 0.001f, 1.0f) +
                              0.3f * click(noise()) * std::exp(-t / 0.003f));
    }
}

// One noise value per frame feeds both filters, so the rattle and the fizz come from the same
// burst. The drum tone starts 30% sharp, at about 240 Hz, and settles at 185 Hz.
void Snare(float velocity, unsigned seed, std::span<float> out) {
    Oscillator body(SineTable());
    Noise noise(seed);
    Biquad band = Biquad::BandPass(2000, 0.7f);
    Biquad fizz = Biquad::HighPass(5000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float n = noise();
        out[i] += velocity * std::min(t / 0.0008f, 1.0f) *
                  (0.55f * body(185 * (1 + 0.3f * std::exp(-t / 0.01f))) * std::exp(-t / 0.07f) +
                   0.9f * band(n) * std::exp(-t / 0.13f) + 0.35f * fizz(n) * std::exp(-t / 0.05f));
    }
}

// Closed and open hats share this routine and differ in decay and cutoff. Two equal high-passes in
// a row cut the lows more steeply than one.
void Hat(float velocity, unsigned seed, float decay, float hertz, std::span<float> out) {
    Noise noise(seed);
    Biquad first = Biquad::HighPass(hertz), second = Biquad::HighPass(hertz);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        out[i] += velocity * second(first(noise())) * std::min(t / 0.0005f, 1.0f) * std::exp(-t / decay);
    }
}

// The 12 ms swell, far slower than the hats' 0.5 ms, makes this a brush of sound rather than a
// tick.
void Shaker(float velocity, unsigned seed, std::span<float> out) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(6500, 1.2f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        out[i] += velocity * band(noise()) * std::min(t / 0.012f, 1.0f) * std::exp(-t / 0.045f);
    }
}

/// A round bass whose upper harmonics fade soon after each pluck.
void Bass(float hertz, float seconds, float velocity, std::span<float> out) {
    Oscillator first(SineTable()), second(SineTable()), third(SineTable());
    const float release = ReleaseSeconds(Instrument::Bass);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Falls from 0.65 at the pluck towards 0.15. The second harmonic takes this weight and the
        // third half of it.
        const float bright = 0.15f + 0.5f * std::exp(-t / 0.12f);
        const float raw = first(hertz) + bright * second(hertz * 2) + 0.5f * bright * third(hertz * 3);
        out[i] += velocity * 0.75f * std::tanh(1.3f * raw) * Envelope(t, 0.004f, seconds, release);
    }
}

/// An electric piano: a sine bent by another at the same rate, harder at the strike than later.
void Keys(float hertz, float seconds, float velocity, std::span<float> out) {
    Oscillator carrier(SineTable()), modulator(SineTable()), tine(SineTable());
    const float release = ReleaseSeconds(Instrument::Keys);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // The bend is in periods: at full velocity it starts up to 0.24 deep and sinks towards
        // 0.04. As velocity sets the depth too, harder notes are brighter as well as louder.
        const float index = (0.04f + 0.2f * velocity * std::exp(-t / 0.35f)) * modulator(hertz);
        const float strike = 0.12f * tine(hertz * 7) * std::exp(-t / 0.03f);
        // The 2.5 s decay runs from the strike, so a held note dies away even before its release
        // begins.
        out[i] +=
            velocity * (carrier(hertz, index) + strike) * std::exp(-t / 2.5f) * Envelope(t, 0.002f, seconds, release);
    }
}

/// Three slightly detuned soft saws that swell and fade slowly.
void Pad(float hertz, float seconds, float velocity, std::span<float> out) {
    // Spread starting phases keep the three saws from starting in step. At 440 Hz the outer two
    // lie about 3 Hz apart, which gives the slow beating.
    Oscillator low(SoftSawTable(), 0), mid(SoftSawTable(), 0.33f), high(SoftSawTable(), 0.71f);
    const float release = ReleaseSeconds(Instrument::Pad);
    constexpr float kDetune = 0.0035f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float sum = low(hertz * (1 - kDetune)) + mid(hertz) + high(hertz * (1 + kDetune));
        out[i] += velocity * sum / 3 * Envelope(t, 0.45f, seconds, release);
    }
}

/// A breathy hollow voice with a vibrato that comes in as the note is held.
void Lead(float hertz, float seconds, float velocity, std::span<float> out) {
    Oscillator tone(HollowTable()), wobble(SineTable());
    // Seeded from the pitch, so a repeated note has the same breath.
    Noise breath(static_cast<std::uint64_t>(hertz));
    Biquad breathBand = Biquad::BandPass(hertz * 2, 2);
    const float release = ReleaseSeconds(Instrument::Lead);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // No vibrato for the first 0.18 s, then it grows to its full 0.4% at 0.48 s, which is
        // under 2 Hz either way at 440 Hz.
        const float vibrato = 1 + 0.004f * std::min(std::max(t - 0.18f, 0.0f) / 0.3f, 1.0f) * wobble(5.3f);
        const float voice = tone(hertz * vibrato) + 0.08f * breathBand(breath());
        out[i] += velocity * voice * Envelope(t, 0.018f, seconds, release);
    }
}

/// A soft bell: a sine bent by another at 3.5 times its rate, the bend dying first.
void Bell(float hertz, float velocity, std::span<float> out) {
    // Takes no held time: the bell rings out the same however long the note is written. The ratio
    // of 3.5 puts overtones between the harmonics, hence the metallic colour.
    Oscillator carrier(SineTable()), modulator(SineTable());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float bend = 0.22f * std::exp(-t / 0.25f) * modulator(hertz * 3.5f);
        out[i] += velocity * carrier(hertz, bend) * std::min(t / 0.001f, 1.0f) * std::exp(-t / 0.6f);
    }
}

/// An overdriven electric guitar: two saws a hair apart, clipped softly and rounded off by the cabinet.
void Guitar(float hertz, float seconds, float velocity, std::span<float> out) {
    Oscillator first(SoftSawTable()), second(SoftSawTable(), 0.3f);
    Biquad cabinet = Biquad::LowPass(3200, 0.9f), body = Biquad::HighPass(90);
    const float release = ReleaseSeconds(Instrument::Guitar);
    constexpr float kDrive = 5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float raw = first(hertz) + second(hertz * 1.004f);
        // Dividing by tanh(kDrive) maps an input of 1 to 1. Small inputs are lifted a lot, 0.2 to
        // about 0.76, which evens out the level as the two saws beat.
        const float driven = std::tanh(kDrive * raw) / std::tanh(kDrive);
        // The envelope comes after the clipping; applied before it, a fade would mostly thin the
        // distortion and barely lower the level.
        out[i] += velocity * 0.6f * cabinet(body(driven)) * Envelope(t, 0.004f, seconds, release);
    }
}

/// A crash cymbal: bright noise that blooms and rings out.
void Crash(float velocity, unsigned seed, std::span<float> out) {
    // Both filters hear the same noise, so the shimmer strengthens a band of the crash instead of
    // sounding like a second source.
    Noise noise(seed);
    Biquad bright = Biquad::HighPass(4500), shimmer = Biquad::BandPass(7500, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float n = noise();
        out[i] += velocity * 0.5f * (bright(n) + 0.6f * shimmer(n)) * std::min(t / 0.002f, 1.0f) * std::exp(-t / 0.55f);
    }
}

/// A bright synth chord stab: three detuned saws, their filter closing fast.
void Stab(float hertz, float seconds, float velocity, std::span<float> out) {
    Oscillator a(SoftSawTable()), b(SoftSawTable(), 0.4f), c(SoftSawTable(), 0.7f);
    Biquad filter = Biquad::LowPass(hertz * 8);
    const float release = ReleaseSeconds(Instrument::Stab);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Runs at frame 0 too, so the opening cutoff is 12 times the pitch, closing towards twice
        // it: 5280 Hz down to 880 Hz for a 440 Hz note. The cap takes hold at the start for notes
        // above about 1333 Hz.
        if (i % 64 == 0) {
            // The filter is redesigned now and then as it closes, keeping its state.
            Biquad next = Biquad::LowPass(std::min(hertz * (2 + 10 * std::exp(-t / 0.08f)), 16000.0f));
            // Starting from empty state every 64 frames would put a click at each redesign.
            next.CarryStateFrom(filter);
            filter = next;
        }
        const float sum = (a(hertz * 0.995f) + b(hertz) + c(hertz * 1.005f)) / 3;
        out[i] += velocity * filter(sum) * Envelope(t, 0.003f, seconds, release);
    }
}

} // namespace

// The tail a note needs after its held time. Bass, Keys, Pad, Lead, Guitar and Stab fade over
// exactly this long; the drums, cymbals and Bell follow their own decays and do not read it, so
// changing their value here leaves their sound as it is.
float ReleaseSeconds(Instrument instrument) {
    switch (instrument) {
        case Instrument::Kick:
        case Instrument::Snare: return 0.5f;
        case Instrument::HiHat: return 0.15f;
        case Instrument::OpenHat: return 0.6f;
        case Instrument::Shaker: return 0.2f;
        case Instrument::Bass: return 0.08f;
        case Instrument::Keys: return 0.35f;
        case Instrument::Pad: return 0.9f;
        case Instrument::Lead: return 0.15f;
        case Instrument::Bell: return 2.5f;
        case Instrument::Guitar: return 0.12f;
        case Instrument::Crash: return 2.5f;
        case Instrument::Stab: return 0.2f;
    }
    // Reached only by a value outside the enum, which gets no tail.
    return 0;
}

// Arguments an instrument has no use for are dropped: drums and cymbals ignore `hertz` and
// `seconds`, Bell ignores `seconds`, and `seed` reaches only Snare, the hats, Shaker and Crash. A
// span shorter than the note cuts it off, and an empty one does nothing.
void PlayNote(Instrument instrument, float hertz, float seconds, float velocity, unsigned seed, std::span<float> out) {
    switch (instrument) {
        case Instrument::Kick: Kick(velocity, out); break;
        case Instrument::Snare: Snare(velocity, seed, out); break;
        case Instrument::HiHat: Hat(velocity, seed, 0.03f, 7000, out); break;
        case Instrument::OpenHat: Hat(velocity, seed, 0.18f, 6500, out); break;
        case Instrument::Shaker: Shaker(velocity, seed, out); break;
        case Instrument::Bass: Bass(hertz, seconds, velocity, out); break;
        case Instrument::Keys: Keys(hertz, seconds, velocity, out); break;
        case Instrument::Pad: Pad(hertz, seconds, velocity, out); break;
        case Instrument::Lead: Lead(hertz, seconds, velocity, out); break;
        case Instrument::Bell: Bell(hertz, velocity, out); break;
        case Instrument::Guitar: Guitar(hertz, seconds, velocity, out); break;
        case Instrument::Crash: Crash(velocity, seed, out); break;
        case Instrument::Stab: Stab(hertz, seconds, velocity, out); break;
    }
}

} // namespace fc::content::sounds
