/*
 * Ties the sounds to the resource paths they are loaded by. What gets registered for an effect is
 * a function that builds its clip, not the clip itself, so the recipes are drawn later, on demand.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/BakedSounds.h"
#include "content/sounds/CarClips.h"
#include "content/sounds/Dsp.h"
#include "content/sounds/EffectRecipe.h"
#include "content/sounds/EngineSets.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/radio/RadioContent.h"
#include "engine/scene/Resources.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc::content {
namespace {

using namespace sounds;

void RegisterEffects(std::span<const EffectRecipe> recipes) {
    for (const EffectRecipe& recipe : recipes) {
        const std::string name = EnumName(recipe.name);
        // The captures are copies because the function runs after this loop has ended, when `name`
        // is gone.
        Resources::Register<AudioClip>(std::string(SoundLoaderManager::kFolder) + "/" + name, [name, recipe] {
            return OneShot(name, recipe.seconds, recipe.peakDb, recipe.draw);
        });
    }
}

void RegisterMusic() {
    Resources::Register<AudioClip>(std::string(SoundLoaderManager::kFolder) + "/" + EnumName(SoundNames::MainMenuMusic),
                                   MenuMusicClip);
}

} // namespace

void RegisterSounds() {
    RegisterMusic();
    RegisterRadio();
    // Both tables of effects go into the same folder, so a name used in both would claim one path
    // twice.
    RegisterEffects(InterfaceRecipes());
    RegisterEffects(CollisionRecipes());
    RegisterCarClips();
    RegisterEngineSoundSets();
}

} // namespace fc::content
