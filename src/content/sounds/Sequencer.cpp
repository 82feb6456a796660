/*
 * Turns a Song into interleaved stereo that loops. Each note is synthesised in mono into a scratch
 * buffer, then added at its place both to a panned dry mix and to an unpanned feed for the reverb,
 * whose output joins the mix before the final gain.
 */
#include "content/sounds/Sequencer.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/Levels.h"
#include "content/sounds/Reverb.h"

#include <cmath>

namespace fc::content::sounds {
namespace {

constexpr float kRoomLevel = 0.6f;

/// Equal-power gains of the two ears.
std::pair<float, float> Pan(float pan) {
    // The centre gives 45 degrees, about 0.707 for each ear; -1 gives 1 and 0.
    const float angle = (Clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

int Song::Frames() const {
    return RoundToInt(beats * SecondsPerBeat() * kRateHz);
}

std::vector<float> Render(const Song& song) {
    const auto frames = static_cast<std::size_t>(song.Frames());
    std::vector<float> dry(frames * 2), send(frames * 2);
    std::vector<float> note;
    unsigned seed = 1;
    for (const Part& part : song.parts) {
        const auto [left, right] = Pan(part.pan);
        for (const Note& each : part.notes) {
            const float held = each.beats * song.SecondsPerBeat();
            // PlayNote adds to its buffer, so the scratch is zeroed again for each note, with room
            // for the release.
            note.assign(static_cast<std::size_t>(SecondsToFrames(held + ReleaseSeconds(part.instrument))), 0.0f);
            PlayNote(part.instrument, MidiToHertz(each.midi), held, each.velocity, ++seed, note);
            // A note before the start or past the end sounds where the loop brings it round.
            const auto count = static_cast<long>(frames);
            const long start = RoundToInt(each.beat * song.SecondsPerBeat() * kRateHz);
            // The remainder of a negative start is negative, so the count is added and the
            // remainder taken again: -100 in 1000 frames gives frame 900, sample 1800.
            std::size_t at = static_cast<std::size_t>((start % count + count) % count) * 2;
            for (std::size_t i = 0; i < note.size(); ++i, at += 2) {
                if (at == dry.size())
                    at = 0;
                const float sample = note[i] * part.gain;
                dry[at] += sample * left;
                dry[at + 1] += sample * right;
                // Pan is left out here because Reverb::Loop averages the two sides to mono anyway.
                send[at] += sample * part.reverb;
                send[at + 1] += sample * part.reverb;
            }
        }
    }
    const std::vector<float> room = Reverb().Loop(send);
    for (std::size_t i = 0; i < dry.size(); ++i)
        dry[i] += room[i] * kRoomLevel;
    Scale(dry, GainFor(dry, kMusicRmsDb, kMusicPeakDb));
    return dry;
}

} // namespace fc::content::sounds
