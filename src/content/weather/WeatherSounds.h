#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fc {
class AudioClip;
}

namespace fc::content::weather {

/// "Sounds/AmbientNightSound", "Sounds/AmbientDaySound" and "Sounds/RainSound": loops with no seam.
void RegisterAmbienceClips();
/// Claps of thunder, each a crack and a long roll.
std::vector<std::shared_ptr<AudioClip>> ThunderClips();
/// The loop that a place of the city plays by day, by what is there.
std::shared_ptr<AudioClip> PlaceLoop(const std::string& kind);

} // namespace fc::content::weather
