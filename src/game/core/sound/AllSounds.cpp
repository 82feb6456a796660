/*
 * Finds a clip's name by using the enum value as a row index; a value past the last row logs an
 * error and gives an empty name.
 */
#include "game/core/sound/AllSounds.h"

#include "engine/core/Log.h"

namespace fc {

std::string AllSounds::GetSoundName(SoundNames sound) const {
    const auto row = static_cast<std::size_t>(sound);
    if (row >= soundStructure.size()) {
        Log::Error("NU GASESC SUNETU IN LISTA");
        return {};
    }
    if (soundStructure[row].soundNameString.empty())
        Log::Error("Please assign sound for {}", EnumName(sound));
    return soundStructure[row].soundNameString;
}

} // namespace fc
