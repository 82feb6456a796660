#pragma once

#include "content/sounds/Sequencer.h"
#include "game/core/GameEnums.h"

#include <string>
#include <vector>

namespace fc::content::sounds {

/// The stations that play music: every one but Off.
inline constexpr RadioName kMusicStations[] = {RadioName::Dance, RadioName::Rock, RadioName::HipHop};

/// How many songs a station has.
int SongCount(RadioName station);
/// A station's song, from 0; each one in the station's style, in its own key and with its own tune.
Song RadioSong(RadioName station, int index);
/// "Dance_2" and the like: the clip's name and its file's.
std::string SongName(RadioName station, int index);

} // namespace fc::content::sounds
