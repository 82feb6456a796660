#pragma once

#include <string>

namespace fc::content::sounds {

/// The "RadioStation" template: the static between stations, and each station's songs and DJ.
void RegisterRadio();
/// Writes every song and DJ clip into the folder's "radio/"; false if a song could not be written. Without the speech
/// synthesiser the stations fall back to jingles, which is logged.
bool BakeRadio(const std::string& folder);

} // namespace fc::content::sounds
