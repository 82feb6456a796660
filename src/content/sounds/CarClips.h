#pragma once

namespace fc::content::sounds {

/// Each model's `CarSounds` under "CarSounds/<CarName>", and the antilag's pops under "CarSounds/Antilag".
void RegisterCarClips();

} // namespace fc::content::sounds
