#pragma once

#include "game/core/GameEnums.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fc {
class AudioClip;
}

namespace fc::content::sounds {

/// What a station's DJ says between songs, and how his voice is made.
struct DjScript {
    RadioName station;
    /// The speech synthesiser's voice and its words a minute and pitch (0..99).
    std::string_view voice;
    int wordsPerMinute;
    int pitch;
    std::vector<std::string_view> lines;
};

const DjScript& DjScriptOf(RadioName station);
/// "Dance_Dj_1" and the like.
std::string DjClipName(RadioName station, int index);

/// Speaks every line into the folder, as "<name>.wav" at the game's rate and the voices' level. False when the
/// synthesiser is missing or a file could not be written.
bool BakeDjVoices(const std::string& folder);
/// A station's DJ clips: the baked voices, or where there are none, the station's jingle.
std::vector<std::shared_ptr<AudioClip>> DjClips(RadioName station);

} // namespace fc::content::sounds
