#pragma once

#include "content/sounds/EngineVoice.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarName.h"

#include <memory>

namespace fc {
class AudioClip;
}

namespace fc::content::sounds {

/// What an engine-sound set is made from.
struct EngineNote {
    /// Names its recordings, as "<name>_<rpm>"; so it holds no '_' of its own.
    std::string name;
    EngineVoice voice;
    /// The recordings run from idle to the rpm where the engine gives its most.
    float idleRpm = 900, topRpm = 6500;
};

/// A set of looped recordings for `EngineSound`, on load and off load, spaced closely enough in rpm that the pitch
/// follows the engine smoothly. The recordings are made when first heard and shared by every copy of the set.
Template EngineSoundSet(EngineNote note);

/// A recording on load and its overrun twin from the middle of the set's range.
std::pair<std::shared_ptr<AudioClip>, std::shared_ptr<AudioClip>> EngineNoteMidRange(const EngineNote& note);

/// The note of one model: its kind of set, tuned to its own rpm, size and power.
EngineNote ModelEngineNote(CarName car);

/// The named sets under "CarSoundsPrefabs/".
void RegisterEngineSoundSets();

} // namespace fc::content::sounds
