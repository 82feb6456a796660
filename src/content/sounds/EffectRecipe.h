#pragma once

#include "game/core/sound/SoundNames.h"

#include <span>

namespace fc::content::sounds {

class Track;

/// How one of the shared effect sounds is made.
struct EffectRecipe {
    SoundNames name{};
    float seconds = 1;
    float peakDb = 0;
    void (*draw)(Track& track) = nullptr;
};

/// Clicks, purchases, doors, the pump and the notifications.
std::span<const EffectRecipe> InterfaceRecipes();
/// Whatever the car runs into, and water.
std::span<const EffectRecipe> CollisionRecipes();

/// Shared with the car's own crash clips.
void DrawCarHitHighSpeed(Track& track);
void DrawCarHitLowSpeed(Track& track);

} // namespace fc::content::sounds
