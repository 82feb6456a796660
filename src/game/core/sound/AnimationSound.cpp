/*
 * Passes the clip name from an animation to the shared sound loader as a non-looping effect.
 */
#include "game/core/sound/AnimationSound.h"

#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

void AnimationSound::PlaySound(std::string_view sound) {
    GameManager::Instance()->SoundLoader().AddFxSound(sound, SoundLoaderManager::kFolder, false);
}

} // namespace fc
