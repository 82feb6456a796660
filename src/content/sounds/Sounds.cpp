#include "content/sounds/Sounds.h"

#include "content/sounds/CarClips.h"
#include "content/sounds/Dsp.h"
#include "content/sounds/EffectRecipe.h"
#include "content/sounds/EngineSets.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/MenuMusic.h"
#include "engine/scene/Resources.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc::content {
namespace {

using namespace sounds;

void RegisterEffects(std::span<const EffectRecipe> recipes) {
    for (const EffectRecipe& recipe : recipes) {
        const std::string name = EnumName(recipe.name);
        Resources::Register<AudioClip>(std::string(SoundLoaderManager::kFolder) + "/" + name, [name, recipe] {
            return OneShot(name, recipe.seconds, recipe.peakDb, recipe.draw);
        });
    }
}

void RegisterMusic() {
    const std::string name = EnumName(SoundNames::MainMenuMusic);
    Resources::Register<AudioClip>(std::string(SoundLoaderManager::kFolder) + "/" + name, [name] {
        constexpr int kStereo = 2;
        return GeneratedClip(
            name, MenuMusic().Frames(), [] { return Render(MenuMusic()); }, kStereo);
    });
}

} // namespace

void RegisterSounds() {
    RegisterMusic();
    RegisterEffects(InterfaceRecipes());
    RegisterEffects(CollisionRecipes());
    RegisterCarClips();
    RegisterEngineSoundSets();
}

} // namespace fc::content
