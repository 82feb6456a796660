#pragma once

#include "content/sounds/Instruments.h"

#include <vector>

namespace fc::content::sounds {

struct Note {
    float beat = 0;  ///< From the start of the song.
    float beats = 1; ///< How long it is held.
    float midi = 60; ///< Ignored by drums.
    float velocity = 1;
};

/// One instrument's notes and its place in the mix.
struct Part {
    Instrument instrument{};
    float gain = 1;
    float pan = 0;    ///< -1 left .. 1 right.
    float reverb = 0; ///< The share sent to the room.
    std::vector<Note> notes;
};

/// A piece that repeats: notes that run past its end sound again at its start.
struct Song {
    float bpm = 100;
    float beats = 64;
    std::vector<Part> parts;

    float SecondsPerBeat() const { return 60 / bpm; }
    int Frames() const;
};

/// Interleaved stereo, exactly `song.Frames()` long, that loops with no seam, at the music's level.
std::vector<float> Render(const Song& song);

} // namespace fc::content::sounds
