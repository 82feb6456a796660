#pragma once

#include "engine/scene/Component.h"
#include "game/core/sound/SoundNames.h"

namespace fc {

struct SoundsStructure {
    std::string soundName;       ///< A label for people.
    std::string soundNameString; ///< The clip's name inside "Sounds".
};

/// The clip behind each `SoundNames` value. The scene puts it on the root object and fills it.
class AllSounds : public Component {
public:
    /// Row i belongs to the value i.
    std::vector<SoundsStructure> soundStructure;

    /// Empty, with an error, for a sound that has no clip assigned.
    std::string GetSoundName(SoundNames sound) const;
};

} // namespace fc
