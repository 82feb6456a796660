#pragma once

namespace fc::content {

/// The shared effects and the music under "Sounds/", the clips of each car under "CarSounds/", and the engine-sound
/// sets under "CarSoundsPrefabs/". Every one of them is synthesised when it is first heard.
void RegisterSounds();

} // namespace fc::content
