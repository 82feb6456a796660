#pragma once

#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>

namespace fc::content::sounds {

/// Interleaved samples in -1..1.
using Generator = std::function<std::vector<float>()>;

/// A clip whose samples are made the first time somebody is about to hear it, and then kept with the clip. Its length
/// must be known beforehand: the generator has to give exactly `frames` frames.
std::shared_ptr<AudioClip> GeneratedClip(std::string name, int frames, Generator generate, int channels = 1);

class Track;

/// A mono one-shot drawn on a track of that length when first heard, faded at its ends and brought to its peak level.
std::shared_ptr<AudioClip> OneShot(std::string name, float seconds, float peakDb, std::function<void(Track&)> draw);

} // namespace fc::content::sounds
