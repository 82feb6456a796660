#pragma once

#include <memory>
#include <string>

namespace fc {
class AudioClip;
}

namespace fc::content::sounds {

/// The music takes seconds to make, so the build makes it (build/baked/sounds) and the game reads the file. Without
/// the file, as in a build that skipped baking, it is made when first heard.
std::shared_ptr<AudioClip> MenuMusicClip();

/// Writes every baked sound into the folder; false if one could not be written.
bool BakeSounds(const std::string& folder);

} // namespace fc::content::sounds
