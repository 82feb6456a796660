#include "content/sounds/MenuMusic.h"

#include "engine/core/Random.h"

#include <array>
#include <span>

namespace fc::content::sounds {
namespace {

constexpr float kBpm = 92;
constexpr int kBeatsPerBar = 4, kStepsPerBeat = 4;
/// The off-beat sixteenths come this much of a beat late, which gives the groove its lilt.
constexpr float kSwingBeats = 0.06f;
constexpr float kLaidBackBeats = 0.015f, kLooseBeats = 0.01f, kLooseVelocity = 0.12f;

/// A bar's harmony: the bass note and a four-note voicing around middle C, without the root.
struct Chord {
    float bass;
    std::array<float, 4> voicing;
};

constexpr Chord kDm9{38, {53, 57, 60, 64}}, kBbMaj7{34, {58, 62, 65, 69}}, kGm9{31, {53, 57, 58, 62}},
    kA7{33, {55, 61, 64, 69}}, kAsus{33, {55, 62, 64, 69}}, kFMaj7{41, {57, 60, 64, 65}}, kBbMaj9{34, {57, 60, 62, 65}},
    kC9{36, {58, 62, 64, 67}}, kAm7{33, {55, 60, 64, 67}}, kDm7{38, {53, 57, 60, 62}};

constexpr std::array kVerse{kDm9, kBbMaj7, kGm9, kA7, kDm9, kFMaj7, kGm9, kAsus};
constexpr std::array kIntro{kDm9, kBbMaj7, kGm9, kAsus};
constexpr std::array kBridge{kBbMaj9, kC9, kAm7, kDm7};

/// What plays in a section.
struct Arrangement {
    bool kick = true, snare = true, hats = true, openHat = false, shaker = false;
    bool bass = true, keys = true, pad = true, bells = false, fill = false;
    float drums = 1; ///< A factor on the drums' velocity.
};

/// The tune over the eight bars of the verse: beat within the section, beats held, note.
constexpr std::array<Note, 34> kTune{{
    {0.5f, 1, 69},       {1.5f, 0.5f, 72},  {2, 1.5f, 74},     {3.5f, 0.5f, 72},                    // Dm9
    {4, 2, 69},          {6.5f, 0.5f, 65},  {7, 1, 67},                                             // Bbmaj7
    {8.5f, 1, 70},       {9.5f, 0.5f, 69},  {10, 1, 67},       {11, 0.5f, 65},   {11.5f, 0.5f, 67}, // Gm9
    {12, 2.5f, 64},      {15, 1, 73},                                                               // A7
    {16, 1.5f, 74},      {17.5f, 0.5f, 77}, {18, 1, 76},       {19, 0.5f, 74},   {19.5f, 0.5f, 72}, // Dm9
    {20, 2, 69},         {22, 0.5f, 72},    {22.5f, 0.5f, 69}, {23, 1, 67},                         // Fmaj7
    {24, 1, 65},         {25, 0.5f, 67},    {25.5f, 0.5f, 69}, {26, 1.5f, 70},   {27.5f, 0.5f, 69}, // Gm9
    {28, 1, 67},         {29, 1, 64},       {30, 1, 61},       {31, 0.5f, 62},   {31.5f, 0.25f, 64},
    {31.75f, 0.25f, 65}, // Asus
}};

/// The second time, the last four bars climb instead and come to rest on the tonic.
constexpr std::array<Note, 12> kTuneEnding{{
    {16, 1, 77},
    {17, 0.5f, 76},
    {17.5f, 1.5f, 74}, // Dm9
    {20, 1.5f, 72},
    {21.5f, 0.5f, 74},
    {22, 2, 76}, // Fmaj7
    {24, 1, 74},
    {25, 1, 72},
    {26, 2, 70}, // Gm9
    {28, 1.5f, 69},
    {29.5f, 0.5f, 67},
    {30, 2, 69}, // Asus
}};

class Composer {
public:
    Composer() {
        song.bpm = kBpm;
        // Gains set the balance; pans and room sends place each one.
        Add(Instrument::Kick, 0.9f, 0, 0);
        Add(Instrument::Snare, 0.42f, 0.05f, 0.18f);
        Add(Instrument::HiHat, 0.13f, 0.3f, 0.05f);
        Add(Instrument::OpenHat, 0.08f, 0.3f, 0.1f);
        Add(Instrument::Shaker, 0.09f, -0.4f, 0.1f);
        Add(Instrument::Bass, 0.55f, 0, 0);
        Add(Instrument::Keys, 0.13f, -0.2f, 0.3f);
        Add(Instrument::Pad, 0.07f, 0, 0.6f);
        Add(Instrument::Lead, 0.2f, 0.08f, 0.35f);
        Add(Instrument::Bell, 0.09f, 0.4f, 0.5f);
    }

    void Section(std::span<const Chord> chords, const Arrangement& arrangement, std::span<const Note> tune = {},
                 std::span<const Note> replacing = {}) {
        for (std::size_t bar = 0; bar < chords.size(); ++bar)
            Bar(chords[bar], bar + 1 < chords.size() ? chords[bar + 1] : chords.front(), bar, arrangement,
                bar + 1 == chords.size());
        // A replacement takes over the tune from its first note on.
        const float replacedFrom = replacing.empty() ? 1e9f : replacing.front().beat;
        for (const Note& note : tune)
            if (note.beat < replacedFrom)
                Play(Instrument::Lead, start + note.beat, note.beats, note.midi, 0.8f);
        for (const Note& note : replacing)
            Play(Instrument::Lead, start + note.beat, note.beats, note.midi, 0.8f);
        start += static_cast<float>(chords.size() * kBeatsPerBar);
        song.beats = start;
    }

    Song Finish() { return std::move(song); }

private:
    void Add(Instrument instrument, float gain, float pan, float reverb) {
        song.parts.push_back({instrument, gain, pan, reverb, {}});
    }

    /// Players are never quite even: each note a little softer or harder, the keys a touch behind the beat.
    void Play(Instrument instrument, float beat, float beats, float midi, float velocity) {
        const bool laidBack = instrument == Instrument::Keys || instrument == Instrument::Lead;
        const float late = laidBack ? kLaidBackBeats + feel.Range(-kLooseBeats, kLooseBeats) : 0;
        song.parts[static_cast<std::size_t>(instrument)].notes.push_back(
            {beat + late, beats, midi, velocity * feel.Range(1 - kLooseVelocity, 1 + kLooseVelocity)});
    }

    /// The beat of a sixteenth within the bar, swung.
    static float Step(int step) { return static_cast<float>(step) / kStepsPerBeat + (step % 2 == 1 ? kSwingBeats : 0); }

    void Bar(const Chord& chord, const Chord& next, std::size_t index, const Arrangement& a, bool last) {
        const float bar = start + static_cast<float>(index * kBeatsPerBar);
        const auto at = [&](int step) { return bar + Step(step); };
        const float d = a.drums;
        const bool filling = a.fill && last;

        if (a.kick) {
            for (const auto& [step, velocity] : {std::pair{0, 1.0f}, {7, 0.7f}, {10, 0.85f}})
                Play(Instrument::Kick, at(step), 0.25f, 0, velocity * d);
        }
        if (a.snare && !filling) {
            Play(Instrument::Snare, at(4), 0.25f, 0, d);
            Play(Instrument::Snare, at(12), 0.25f, 0, d);
            Play(Instrument::Snare, at(15), 0.25f, 0, 0.18f * d);
        }
        if (filling) {
            // A roll that gathers towards the next section.
            Play(Instrument::Snare, at(4), 0.25f, 0, d);
            for (int step = 8; step < 16; ++step)
                Play(Instrument::Snare, at(step), 0.25f, 0, (0.3f + 0.08f * static_cast<float>(step - 8)) * d);
        }
        if (a.hats) {
            for (int step = 0; step < 16; step += 2)
                Play(Instrument::HiHat, at(step), 0.25f, 0, (step % 4 == 0 ? 0.7f : 1.0f) * d);
        }
        if (a.openHat && index % 2 == 1)
            Play(Instrument::OpenHat, at(14), 0.5f, 0, d);
        if (a.shaker) {
            for (int step = 0; step < 16; ++step)
                Play(Instrument::Shaker, at(step), 0.25f, 0, (step % 2 == 0 ? 0.5f : 0.9f) * d);
        }

        if (a.bass) {
            const float root = chord.bass;
            Play(Instrument::Bass, at(0), 0.7f, root, 1);
            Play(Instrument::Bass, at(3), 0.2f, root, 0.6f);
            Play(Instrument::Bass, at(6), 0.45f, root + 7, 0.8f);
            Play(Instrument::Bass, at(8), 0.7f, root + 12, 0.85f);
            Play(Instrument::Bass, at(11), 0.2f, root + 10, 0.6f);
            // Leads into the next bar's root from a semitone below.
            Play(Instrument::Bass, at(14), 0.4f, next.bass - 1, 0.7f);
        }
        if (a.keys) {
            for (const auto& [step, beats, velocity] :
                 {std::tuple{0, 1.4f, 0.9f}, {6, 0.4f, 0.6f}, {10, 0.9f, 0.75f}, {14, 0.4f, 0.55f}})
                for (const float midi : chord.voicing)
                    Play(Instrument::Keys, at(step), beats, midi, velocity);
        }
        if (a.pad) {
            for (const float midi : chord.voicing)
                Play(Instrument::Pad, bar, kBeatsPerBar, midi, 0.8f);
        }
        if (a.bells) {
            // The voicing an octave up, rising and falling in eighths.
            constexpr std::array<std::size_t, 8> kOrder{0, 1, 2, 3, 2, 1, 2, 3};
            for (int eighth = 0; eighth < 8; ++eighth)
                Play(Instrument::Bell, at(eighth * 2), 0.5f, chord.voicing[kOrder[eighth]] + 12,
                     eighth % 2 == 0 ? 0.8f : 0.55f);
        }
    }

    Song song;
    float start = 0;
    Rng feel{92};
};

} // namespace

Song MenuMusic() {
    Composer composer;
    composer.Section(kIntro, {.snare = false, .drums = 0.6f});
    composer.Section(kVerse, {.openHat = true}, kTune);
    composer.Section(kBridge, {.kick = false, .snare = false, .shaker = true, .bells = true, .fill = true});
    composer.Section(kVerse, {.openHat = true, .shaker = true, .bells = false}, kTune, kTuneEnding);
    return composer.Finish();
}

} // namespace fc::content::sounds
