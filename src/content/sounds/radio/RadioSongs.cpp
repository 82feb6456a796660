#include "content/sounds/radio/RadioSongs.h"

#include "engine/core/Random.h"

#include <array>
#include <span>
#include <string_view>

namespace fc::content::sounds {
namespace {

constexpr int kBeatsPerBar = 4, kStepsPerBar = 16;

enum class Quality { Major, Minor, Major7, Minor7, Dominant7, Minor9, Power };

struct Chord {
    float root; ///< The bass note, MIDI.
    Quality quality;
};

/// Semitones above the root, in a voicing that keeps the hands near middle C.
std::vector<float> Voicing(const Chord& chord) {
    std::vector<float> intervals;
    switch (chord.quality) {
        case Quality::Major: intervals = {0, 4, 7, 12}; break;
        case Quality::Minor: intervals = {0, 3, 7, 12}; break;
        case Quality::Major7: intervals = {4, 7, 11, 14}; break;
        case Quality::Minor7: intervals = {3, 7, 10, 14}; break;
        case Quality::Dominant7: intervals = {4, 7, 10, 14}; break;
        case Quality::Minor9: intervals = {3, 7, 10, 14}; break;
        case Quality::Power: intervals = {0, 7, 12}; break;
    }
    float base = chord.root;
    while (base < 55)
        base += 12;
    std::vector<float> notes;
    for (const float interval : intervals)
        notes.push_back(base + interval);
    return notes;
}

/// The notes a tune may use over a chord: the chord's own and the steps of its pentatonic scale.
std::vector<float> TuneNotes(const Chord& chord, float lowest) {
    const bool minor = chord.quality == Quality::Minor || chord.quality == Quality::Minor7 ||
                       chord.quality == Quality::Minor9 || chord.quality == Quality::Power;
    const std::array<float, 5> scale =
        minor ? std::array<float, 5>{0, 3, 5, 7, 10} : std::array<float, 5>{0, 2, 4, 7, 9};
    std::vector<float> notes;
    for (float octave = 0; octave < 36; octave += 12)
        for (const float step : scale)
            if (const float note = chord.root + octave + step; note >= lowest && note < lowest + 17)
                notes.push_back(note);
    return notes;
}

/// A station's sound, as patterns of sixteen steps a bar: 'x' a full hit, 'o' a soft one, '.' nothing; for the bass
/// 'r' the root, 'o' its octave, 'f' its fifth, 'p' a step below the next root; for chords and tunes 'x' starts a note
/// and '-' holds it.
struct Style {
    float bpm;
    float swingBeats;
    std::string_view kick, snare, hat, openHat, shaker;
    std::string_view bass;
    Instrument chords;
    std::string_view chordRhythm;
    Instrument lead;
    std::string_view verseTune, chorusTune;
    float tuneLowest;
    bool pad;
    float kickGain, snareGain, hatGain, bassGain, chordGain, leadGain;
};

constexpr Style kDance{.bpm = 124,
                       .swingBeats = 0,
                       .kick = "x...x...x...x...",
                       .snare = "....x.......x...",
                       .hat = "..x...x...x...x.",
                       .openHat = "..o...o...o...o.",
                       .shaker = "oxoxoxoxoxoxoxox",
                       .bass = "..o...o...o...oo",
                       .chords = Instrument::Stab,
                       .chordRhythm = "..x-..x-...x-.x-",
                       .lead = Instrument::Bell,
                       .verseTune = "x..x..x.x..x....",
                       .chorusTune = "x.x.x.xxx.x.x.xx",
                       .tuneLowest = 72,
                       .pad = true,
                       .kickGain = 1,
                       .snareGain = 0.35f,
                       .hatGain = 0.12f,
                       .bassGain = 0.5f,
                       .chordGain = 0.2f,
                       .leadGain = 0.16f};

constexpr Style kRock{.bpm = 138,
                      .swingBeats = 0,
                      .kick = "x.....x.x.......",
                      .snare = "....x.......x...",
                      .hat = "x.x.x.x.x.x.x.x.",
                      .openHat = "..............o.",
                      .shaker = "................",
                      .bass = "r.r.r.r.r.r.r.rp",
                      .chords = Instrument::Guitar,
                      .chordRhythm = "x-x-x-x-x-x-x-xx",
                      .lead = Instrument::Lead,
                      .verseTune = "x-..x-x-..x-x...",
                      .chorusTune = "x-x-x---x-x-x---",
                      .tuneLowest = 67,
                      .pad = false,
                      .kickGain = 0.9f,
                      .snareGain = 0.5f,
                      .hatGain = 0.12f,
                      .bassGain = 0.5f,
                      .chordGain = 0.16f,
                      .leadGain = 0.22f};

constexpr Style kHipHop{.bpm = 90,
                        .swingBeats = 0.09f,
                        .kick = "x......x.xx.....",
                        .snare = "....x.......x..o",
                        .hat = "x.x.x.x.x.x.x.x.",
                        .openHat = "..............o.",
                        .shaker = "..o...o...o...o.",
                        .bass = "r......r.r...f..",
                        .chords = Instrument::Keys,
                        .chordRhythm = "x---...x-.x---..",
                        .lead = Instrument::Bell,
                        .verseTune = "x.....x...x.....",
                        .chorusTune = "x..x..x.x..x..x.",
                        .tuneLowest = 69,
                        .pad = true,
                        .kickGain = 1,
                        .snareGain = 0.5f,
                        .hatGain = 0.11f,
                        .bassGain = 0.6f,
                        .chordGain = 0.14f,
                        .leadGain = 0.12f};

struct SongSheet {
    std::array<Chord, 4> verse, chorus;
    unsigned seed;
};

using Q = Quality;

// Each station's songs: two four-bar progressions, played twice in each section.
constexpr std::array kDanceSongs{
    SongSheet{{{{45, Q::Minor}, {41, Q::Major}, {36, Q::Major}, {43, Q::Major}}},
              {{{41, Q::Major7}, {43, Q::Major}, {45, Q::Minor7}, {45, Q::Minor}}},
              11},
    SongSheet{{{{38, Q::Minor7}, {43, Q::Dominant7}, {36, Q::Major7}, {45, Q::Minor7}}},
              {{{41, Q::Major7}, {40, Q::Minor7}, {38, Q::Minor7}, {43, Q::Dominant7}}},
              12},
    SongSheet{{{{40, Q::Minor}, {36, Q::Major}, {43, Q::Major}, {38, Q::Major}}},
              {{{36, Q::Major7}, {38, Q::Major}, {40, Q::Minor7}, {35, Q::Minor}}},
              13},
};
constexpr std::array kRockSongs{
    SongSheet{{{{40, Q::Power}, {40, Q::Power}, {43, Q::Power}, {45, Q::Power}}},
              {{{36, Q::Power}, {43, Q::Power}, {38, Q::Power}, {45, Q::Power}}},
              21},
    SongSheet{{{{45, Q::Power}, {43, Q::Power}, {38, Q::Power}, {45, Q::Power}}},
              {{{41, Q::Power}, {43, Q::Power}, {45, Q::Power}, {40, Q::Power}}},
              22},
    SongSheet{{{{38, Q::Power}, {36, Q::Power}, {43, Q::Power}, {38, Q::Power}}},
              {{{43, Q::Power}, {45, Q::Power}, {41, Q::Power}, {45, Q::Power}}},
              23},
};
constexpr std::array kHipHopSongs{
    SongSheet{{{{38, Q::Minor9}, {43, Q::Dominant7}, {36, Q::Major7}, {45, Q::Minor7}}},
              {{{46, Q::Major7}, {45, Q::Minor7}, {43, Q::Minor7}, {45, Q::Dominant7}}},
              31},
    SongSheet{{{{41, Q::Major7}, {40, Q::Minor7}, {38, Q::Minor9}, {36, Q::Dominant7}}},
              {{{41, Q::Major7}, {43, Q::Dominant7}, {45, Q::Minor7}, {38, Q::Minor9}}},
              32},
    SongSheet{{{{45, Q::Minor9}, {38, Q::Minor7}, {41, Q::Major7}, {40, Q::Dominant7}}},
              {{{38, Q::Minor7}, {43, Q::Dominant7}, {36, Q::Major7}, {40, Q::Dominant7}}},
              33},
};

const Style& StyleOf(RadioName station) {
    switch (station) {
        case RadioName::Rock: return kRock;
        case RadioName::HipHop: return kHipHop;
        default: return kDance;
    }
}

std::span<const SongSheet> SheetsOf(RadioName station) {
    switch (station) {
        case RadioName::Rock: return kRockSongs;
        case RadioName::HipHop: return kHipHopSongs;
        default: return kDanceSongs;
    }
}

/// What plays in a section.
struct Arrangement {
    bool kick = true, snare = true, hats = true, bass = true, chords = true, pad = true;
    bool tune = false, chorus = false;
    float drums = 1;
    bool crash = false;
};

enum Part { kKick, kSnare, kHat, kOpenHat, kShaker, kCrash, kBass, kChords, kPad, kLead, kPartCount };

class Writer {
public:
    Writer(const Style& style, unsigned seed) : style(style), feel(seed) {
        song.bpm = style.bpm;
        song.parts.resize(kPartCount);
        Set(kKick, Instrument::Kick, style.kickGain, 0, 0);
        Set(kSnare, Instrument::Snare, style.snareGain, 0.05f, 0.2f);
        Set(kHat, Instrument::HiHat, style.hatGain, 0.3f, 0.05f);
        Set(kOpenHat, Instrument::OpenHat, style.hatGain * 0.7f, 0.3f, 0.1f);
        Set(kShaker, Instrument::Shaker, style.hatGain * 0.7f, -0.4f, 0.1f);
        Set(kCrash, Instrument::Crash, 0.12f, -0.25f, 0.2f);
        Set(kBass, Instrument::Bass, style.bassGain, 0, 0);
        Set(kChords, style.chords, style.chordGain, -0.15f, 0.25f);
        Set(kPad, Instrument::Pad, 0.06f, 0, 0.6f);
        Set(kLead, style.lead, style.leadGain, 0.1f, 0.35f);
    }

    void Section(std::span<const Chord> chords, int repeats, const Arrangement& arrangement) {
        for (int pass = 0; pass < repeats; ++pass)
            for (std::size_t bar = 0; bar < chords.size(); ++bar) {
                const Chord& next = chords[(bar + 1) % chords.size()];
                Bar(chords[bar], next, arrangement, pass == 0 && bar == 0);
                start += kBeatsPerBar;
            }
    }
    /// One last chord, held, and a bar of silence, so that the song ends rather than stops.
    void Ending(const Chord& chord) {
        for (const float midi : Voicing(chord))
            Play(kPad, start, kBeatsPerBar * 1.5f, midi, 0.8f);
        Play(kBass, start, 2, chord.root, 0.9f);
        Play(kCrash, start, 1, 0, 0.8f);
        Play(kKick, start, 0.25f, 0, 1);
        start += 2 * kBeatsPerBar;
        song.beats = start;
    }

    Song Finish() {
        song.beats = start;
        return std::move(song);
    }

private:
    void Set(Part part, Instrument instrument, float gain, float pan, float reverb) {
        song.parts[part] = {instrument, gain, pan, reverb, {}};
    }
    void Play(Part part, float beat, float beats, float midi, float velocity) {
        song.parts[part].notes.push_back({beat, beats, midi, velocity * feel.Range(0.9f, 1.1f)});
    }
    float Step(int step) const { return start + static_cast<float>(step) / 4 + (step % 2 == 1 ? style.swingBeats : 0); }
    static float Hit(char mark) { return mark == 'x' ? 1.0f : (mark == 'o' ? 0.55f : 0.0f); }
    /// The steps that a note started at `step` is held for.
    static int Held(std::string_view rhythm, int step) {
        int length = 1;
        while (step + length < kStepsPerBar && rhythm[step + length] == '-')
            ++length;
        return length;
    }

    void Drums(Part part, std::string_view pattern, float level) {
        for (int step = 0; step < kStepsPerBar; ++step)
            if (const float hit = Hit(pattern[step]); hit > 0)
                Play(part, Step(step), 0.25f, 0, hit * level);
    }

    void Bar(const Chord& chord, const Chord& next, const Arrangement& a, bool first) {
        if (a.kick)
            Drums(kKick, style.kick, a.drums);
        if (a.snare)
            Drums(kSnare, style.snare, a.drums);
        if (a.hats) {
            Drums(kHat, style.hat, a.drums);
            Drums(kOpenHat, style.openHat, a.drums);
            Drums(kShaker, style.shaker, a.drums);
        }
        if (a.crash && first)
            Play(kCrash, start, 1, 0, 0.9f);
        if (a.bass) {
            for (int step = 0; step < kStepsPerBar; ++step) {
                const char mark = style.bass[step];
                float note = chord.root;
                if (mark == '.')
                    continue;
                if (mark == 'o')
                    note += 12;
                else if (mark == 'f')
                    note += 7;
                else if (mark == 'p')
                    note = next.root - 1;
                Play(kBass, Step(step), 0.22f * static_cast<float>(Held(style.bass, step)) + 0.05f, note, 0.9f);
            }
        }
        if (a.chords) {
            for (int step = 0; step < kStepsPerBar; ++step)
                if (style.chordRhythm[step] == 'x')
                    for (const float midi : Voicing(chord))
                        Play(kChords, Step(step), 0.25f * static_cast<float>(Held(style.chordRhythm, step)) - 0.03f,
                             midi, step % 4 == 0 ? 0.9f : 0.7f);
        }
        if (a.pad && style.pad)
            for (const float midi : Voicing(chord))
                Play(kPad, start, kBeatsPerBar, midi, 0.7f);
        if (a.tune)
            Tune(chord, a.chorus ? style.chorusTune : style.verseTune, a.chorus ? 5.0f : 0.0f);
    }

    /// A tune that walks over the chord's notes in small steps, now and then leaping.
    void Tune(const Chord& chord, std::string_view rhythm, float lift) {
        const std::vector<float> notes = TuneNotes(chord, style.tuneLowest + lift);
        if (notes.empty())
            return;
        for (int step = 0; step < kStepsPerBar; ++step) {
            if (rhythm[step] != 'x')
                continue;
            const int move = feel.Value() < 0.15f ? feel.Range(-3, 4) : feel.Range(-1, 2);
            place = std::clamp(place + move, 0, static_cast<int>(notes.size()) - 1);
            Play(kLead, Step(step), 0.25f * static_cast<float>(Held(rhythm, step)), notes[place], 0.85f);
        }
    }

    const Style& style;
    Song song;
    Rng feel;
    float start = 0;
    int place = 3;
};

} // namespace

int SongCount(RadioName station) {
    return static_cast<int>(SheetsOf(station).size());
}

std::string SongName(RadioName station, int index) {
    return EnumName(station) + "_" + std::to_string(index + 1);
}

Song RadioSong(RadioName station, int index) {
    const Style& style = StyleOf(station);
    const SongSheet& sheet = SheetsOf(station)[index];
    Writer writer(style, sheet.seed);
    writer.Section(sheet.verse, 1, {.kick = false, .snare = false, .bass = false, .drums = 0.7f});
    writer.Section(sheet.verse, 2, {.tune = true});
    writer.Section(sheet.chorus, 2, {.tune = true, .chorus = true, .crash = true});
    writer.Section(sheet.verse, 2, {.pad = false, .tune = true});
    writer.Section(sheet.chorus, 2, {.tune = true, .chorus = true, .crash = true});
    writer.Section(sheet.verse, 1, {.kick = false, .tune = false, .drums = 0.6f});
    writer.Ending(sheet.verse.front());
    return writer.Finish();
}

} // namespace fc::content::sounds
