#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <vector>

namespace fc {

/// The kinds of line that a person says.
FC_ENUM(SoundType, CarDirtyInCar, RandomOnMissionInCar, GettingInCar, HittingAnotherCarInCar, TooFastInCar,
        BumpedOnStreet, HitOnStreet, RandomOnStreet, HittingPeople, CallACab);

/// The clips of one kind of line in one voice.
struct SoundList {
    SoundType type{};
    /// The resource folder of the clips.
    std::string location;
    /// The names that may come next; the one just played is held out.
    std::vector<std::string> soundsName;
    std::string lastSoundPlayed;
};

} // namespace fc
