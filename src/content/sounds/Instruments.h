#pragma once

#include <span>

namespace fc::content::sounds {

/// The voices of the sequencer.
enum class Instrument { Kick, Snare, HiHat, OpenHat, Shaker, Bass, Keys, Pad, Lead, Bell, Guitar, Crash, Stab };

/// Seconds that a note of the instrument goes on sounding after it is let go.
float ReleaseSeconds(Instrument instrument);
/// Adds one note, held for `seconds`, to the start of `out` (which is long enough for its release), at a peak near
/// `velocity`. Drums ignore `hertz`. `seed` varies the noise of drums from hit to hit.
void PlayNote(Instrument instrument, float hertz, float seconds, float velocity, unsigned seed, std::span<float> out);

} // namespace fc::content::sounds
