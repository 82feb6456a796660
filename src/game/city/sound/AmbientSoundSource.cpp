/*
 * Changes only the volume, so the loop isn't restarted when day returns; without an audio source
 * or a game manager nothing happens.
 */
#include "game/city/sound/AmbientSoundSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"

namespace fc {

void AmbientSoundSource::PlaySound(TimeOfDay dayTime) {
    auto* source = Owner().GetComponent<AudioSource>();
    GameManager* game = GameManager::Instance();
    if (!source || !game)
        return;
    source->volume = dayTime == TimeOfDay::Night ? 0 : game->SettingsManager().SoundVolume();
}

} // namespace fc
